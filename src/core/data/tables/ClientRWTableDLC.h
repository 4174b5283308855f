/*
 * Stores whether a chapter is unlocked under the chapter's own id, so the primary key allows one
 * row per chapter.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One extra chapter that the player has bought.
struct ClientRWTableDLC {
    std::string Id;
    int IsUnlock = 0;

    // `isUnlock` is kept as given, and only 1 reads back as unlocked.
    static ClientRWTableDLC Create(const std::string& chapterId, int isUnlock) { return {chapterId, isUnlock}; }

    // Writes just 0 or 1, in line with the test in `IsUnlockWithBool`.
    void SetIsUnlock(bool isUnlock) { IsUnlock = isUnlock ? 1 : 0; }
    bool IsUnlockWithBool() const { return IsUnlock == 1; }

    Sql::Row Columns() { return {"ClientRWTableDLC", {{"Id", Id, Sql::Key::Primary}, {"IsUnlock", IsUnlock}}}; }
};

}  // namespace VeskGame
