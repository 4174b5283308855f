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
    /// A tier whose row is made again from the template, while the purchases already reach it, counts as drawn: its
    /// row was the only record of its draw.
    void Withhold(bool isReached) {
        if (isReached) {
            IsDraw = 1;
        }
    }

    Sql::Row Columns() {
        return {"ClientRWTableRechargeBonus",
                {{"Id", Id, Sql::Key::Primary}, {"IsDraw", IsDraw}, {"DrawTime", DrawTime}}};
    }
};

}  // namespace VeskGame
