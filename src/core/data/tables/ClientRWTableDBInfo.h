#pragma once

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The marker in each save that tells whether it has taken over the rows of an older one.
struct ClientRWTableDBInfo {
    int Id = 0;
    int IsUpgradeDone = 0;

    /// A marker made again counts as done, so that an older save is not taken over a second time: its rows would
    /// be put over newer ones.
    void Withhold() { IsUpgradeDone = 1; }

    Sql::Row Columns() {
        return {"ClientRWTableDBInfo", {{"Id", Id, Sql::Key::Primary}, {"IsUpgradeDone", IsUpgradeDone}}};
    }
};

}  // namespace VeskGame
