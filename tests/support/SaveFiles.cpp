/*
 * Alters which save files a repair finds in a data folder.
 */
#include "support/SaveFiles.h"

#include <gtest/gtest.h>

#include "core/common/GlobalVariables.h"
#include "core/data/DatabaseNames.h"
#include "core/data/sql/Connection.h"

namespace VeskGame {

void RemoveCopies(const Path& dataFolder) {
    for (const Path& file : std::filesystem::directory_iterator(dataFolder)) {
        if (file.filename().string().find(".copy-") != std::string::npos) {
            std::filesystem::remove(file);
        }
    }
}

void LeaveOlderSaveThatPlayedLonger(const Path& dataFolder) {
    const Path older = dataFolder / "ClientRWDB_v1.db";
    // The copy throws if the older file is already there, so a folder takes this once.
    std::filesystem::copy(dataFolder / (std::string(DatabaseNames::Save) + ".db"), older);
    Sql::Connection shell(older, Sql::OpenFlags::ReadWrite);
    // The copy keeps the encryption of its source, so the key goes in before the first statement.
    shell.Key(GlobalVariables::KeyDB);
    ASSERT_TRUE(shell.Execute("UPDATE ClientRWTableOnlineBonus SET HistoryOnlineSec = 90000"));
}

}  // namespace VeskGame
