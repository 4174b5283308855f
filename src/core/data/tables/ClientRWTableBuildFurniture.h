/*
 * Records a piece of furniture from the start of its building, with `StartTime` for when that was
 * and `IsDone` for whether it is over. The row has a numbered key of its own, so the key does not
 * keep room and furniture id unique.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One piece of furniture that is built or being built.
struct ClientRWTableBuildFurniture {
    int Id = 0;
    std::string FurnitureId;
    std::string RoomId;
    int Charm = 0;
    int StartTime = 0;
    int IsDone = 0;

    static ClientRWTableBuildFurniture Create(const std::string& furnitureId, const std::string& roomId, int charm,
                                              int startTime, int isDone) {
        // The values follow the order in which the members are declared, so moving a member means
        // moving its value here. `Id` is 0 because the key is marked `AutoIncrement`.
        return {0, furnitureId, roomId, charm, startTime, isDone};
    }

    // Any value but 1 counts as still being built.
    bool IsDoneWithBool() const { return IsDone == 1; }

    Sql::Row Columns() {
        return {"ClientRWTableBuildFurniture",
                {{"Id", Id, Sql::Key::AutoIncrement},
                 {"FurnitureId", FurnitureId},
                 {"RoomId", RoomId},
                 {"Charm", Charm, Sql::NotNegative},
                 {"StartTime", StartTime},
                 {"IsDone", IsDone}}};
    }
};

}  // namespace VeskGame
