/*
 * Carries one row of battle counters between the program and its table. Columns() pairs each field
 * with a column of the same name, keyed by Id, and two accessors turn stored integers into a flag
 * and an enum.
 */
#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "core/data/sql/Row.h"

namespace VeskGame {

/// The battle history of older saves, which an upgrade carries over and nothing else uses.
struct ClientRWTableHistoryBattle {
    std::string Id;
    int GateType = 0;
    std::string HardRowId;
    int BattleCount = 0;
    int WinCount = 0;
    int LoseCount = 0;
    int HardInGroup = 0;
    int WinCountInGroup = 0;
    int LoseCountInGroup = 0;
    int IsLastWinInGroup = 0;
    int WinLoopInGroup = 0;
    int LoseLoopInGroup = 0;

    // Exactly 1 means a win; any other stored number reads as false.
    bool IsLastWinInGroupBool() const { return IsLastWinInGroup == 1; }
    // The cast checks nothing, so a stored number that the enum does not name raises no error
    // here.
    TableConsts::GateTypes GateWithType() const { return static_cast<TableConsts::GateTypes>(GateType); }

    // A new field has to be listed here too, or the row does not carry it.
    Sql::Row Columns() {
        return {"ClientRWTableHistoryBattle",
                {{"Id", Id, Sql::Key::Primary},
                 {"GateType", GateType},
                 {"HardRowId", HardRowId},
                 {"BattleCount", BattleCount},
                 {"WinCount", WinCount},
                 {"LoseCount", LoseCount},
                 {"HardInGroup", HardInGroup},
                 {"WinCountInGroup", WinCountInGroup},
                 {"LoseCountInGroup", LoseCountInGroup},
                 {"IsLastWinInGroup", IsLastWinInGroup},
                 {"WinLoopInGroup", WinLoopInGroup},
                 {"LoseLoopInGroup", LoseLoopInGroup}}};
    }
};

}  // namespace VeskGame
