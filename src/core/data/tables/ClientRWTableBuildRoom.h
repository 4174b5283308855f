/*
 * Stores a room id with a default mark, under a numbered key of its own, so the key does not stop
 * two rows from naming the same room.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The room that the player is in.
struct ClientRWTableBuildRoom {
    int Id = 0;
    std::string RoomId;
    int IsDefault = 0;

    // The leading 0 is `Id`, a placeholder for the auto-increment key.
    static ClientRWTableBuildRoom Create(const std::string& roomId, int isDefault) { return {0, roomId, isDefault}; }

    bool IsDefaultWithBool() const { return IsDefault == 1; }

    Sql::Row Columns() {
        return {"ClientRWTableBuildRoom",
                {{"Id", Id, Sql::Key::AutoIncrement}, {"RoomId", RoomId}, {"IsDefault", IsDefault}}};
    }
};

}  // namespace VeskGame
