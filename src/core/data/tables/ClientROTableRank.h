#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One user level with its badge.
struct ClientROTableRank {
    int Level = 0;
    int Exp = 0;
    std::string Sprite;

    Sql::Row Columns() {
        return {"ClientROTableRank", {{"Level", Level, Sql::Key::Primary}, {"Exp", Exp}, {"Sprite", Sprite}}};
    }
};

}  // namespace VeskGame
