#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// Whether, and when, one tier of purchase rewards was claimed.
struct ClientRWTableRechargeBonus {
    std::string Id;
    int IsDraw = 0;
    int DrawTime = 0;

    bool IsDrawBool() const { return IsDraw == 1; }

    Sql::Row Columns() {
        return {"ClientRWTableRechargeBonus",
                {{"Id", Id, Sql::Key::Primary}, {"IsDraw", IsDraw}, {"DrawTime", DrawTime}}};
    }
};

}  // namespace VeskGame
