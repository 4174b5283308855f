#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "core/data/sql/Row.h"

namespace VeskGame {

/// The player's result on one level. A level has a row from the moment it is unlocked.
struct ClientRWTableGate {
    int Id = 0;
    int GateType = 0;
    std::string ChapterId;
    int Num = 0;
    /// The best reached, 0 until the level is passed.
    int Star = 0;
    /// Seconds taken by the best pass.
    float PassTime = 0;
    /// The two layouts of the best pass, empty until there is one.
    std::string OrderFixed;
    std::string OrderCand;
    /// The level's experience has been granted.
    int IsExpDraw = 0;

    static ClientRWTableGate Create(TableConsts::GateTypes gateType, const std::string& chapterId, int levelNum,
                                    int star, int passTime, const std::string& orderFixed,
                                    const std::string& orderCand) {
        return {0,    static_cast<int>(gateType),   chapterId,  levelNum,
                star, static_cast<float>(passTime), orderFixed, orderCand};
    }

    TableConsts::GateTypes GateWithType() const { return static_cast<TableConsts::GateTypes>(GateType); }
    bool IsExpDrawWithBool() const { return IsExpDraw == 1; }

    Sql::Row Columns() {
        return {"ClientRWTableGate",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"GateType", GateType},
                 {"ChapterId", ChapterId},
                 {"Num", Num},
                 {"Star", Star, Sql::Bounds{0, 3}},
                 {"PassTime", PassTime},
                 {"OrderFixed", OrderFixed},
                 {"OrderCand", OrderCand},
                 {"IsExpDraw", IsExpDraw}}};
    }
};

}  // namespace VeskGame
