#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One piece of furniture on offer, identified by its room and its `FurnitureId`.
struct ClientROTableBuildFurniture {
    int Id = 0;
    std::string FurnitureId;
    std::string RoomId;
    std::string Name;
    std::string Thumb;
    /// The pieces of one group are built in their `Order`, and 0 is no group.
    int Group = 0;
    int Order = 0;
    /// Above 0 for a free piece: the user level that unlocks it.
    int LevelAmount = 0;
    std::string PriceType;
    int PriceAmount = 0;
    int Charm = 0;
    /// The seconds it takes to build.
    int Time = 0;
    /// Picks the effect shown when it is done.
    int AnimateType = 0;

    Sql::Row Columns() {
        return {"ClientROTableBuildFurniture",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"FurnitureId", FurnitureId},
                 {"RoomId", RoomId},
                 {"Name", Name},
                 {"Thumb", Thumb},
                 {"Group", Group},
                 {"Order", Order},
                 {"LevelAmount", LevelAmount},
                 {"PriceType", PriceType},
                 {"PriceAmount", PriceAmount},
                 {"Charm", Charm},
                 {"Time", Time},
                 {"AnimateType", AnimateType}}};
    }
};

}  // namespace VeskGame
