#pragma once

#include <string>

#include "core/common/TableConsts.h"
#include "core/data/sql/Row.h"

namespace VeskGame {

/// One level as it was designed, identified by its kind, its chapter and its number.
struct ClientROTableGate {
    int Id = 0;
    int GateType = 0;
    std::string ChapterId;
    /// Counted from 1 within the chapter.
    int Num = 0;
    /// The time limit in seconds.
    int PassTime = 0;
    /// The layout of the shapes placed before play.
    std::string OrderFixed;
    /// The layout of the shapes to drop, in tray order, placed as the hint shows them.
    std::string OrderCand;
    int MeteoriteHard = 0;

    static ClientROTableGate Create(TableConsts::GateTypes gateType, const std::string& chapterId, int levelNum,
                                    int passTime, const std::string& orderFixed, const std::string& orderCand,
                                    int meteoriteHard) {
        return {0, static_cast<int>(gateType), chapterId, levelNum, passTime, orderFixed, orderCand, meteoriteHard};
    }

    TableConsts::GateTypes GateWithType() const { return static_cast<TableConsts::GateTypes>(GateType); }
    bool IsContainMeteorite() const { return MeteoriteHard > 0; }
    /// The form in which the log shows it.
    std::string ToString() const;

    Sql::Row Columns() {
        return {"ClientROTableGate",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"GateType", GateType},
                 {"ChapterId", ChapterId},
                 {"Num", Num},
                 {"PassTime", PassTime},
                 {"OrderFixed", OrderFixed},
                 {"OrderCand", OrderCand},
                 {"MeteoriteHard", MeteoriteHard}}};
    }
};

}  // namespace VeskGame
