#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One room that can be furnished.
struct ClientROTableBuildRoom {
    /// Also the name of the room's template and of its picture in the list.
    std::string Id;
    std::string Name;

    Sql::Row Columns() { return {"ClientROTableBuildRoom", {{"Id", Id, Sql::Key::Primary}, {"Name", Name}}}; }
};

}  // namespace VeskGame
