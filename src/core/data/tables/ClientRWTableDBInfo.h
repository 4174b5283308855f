#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The marker in each save that tells whether it has taken over the rows of an older one.
struct ClientRWTableDBInfo {
    int Id = 0;
    int IsUpgradeDone = 0;
    /// The latest calendar day ("yyyy-MM-dd") that the save has seen come, apart from its claims: a card made again
    /// from its purchases counts as drawn up to it, however the clock was set back and whatever rows were lost.
    std::string LatestDay;

    /// A marker made again counts as done, so that an older save is not taken over a second time: its rows would
    /// be put over newer ones.
    void Withhold() { IsUpgradeDone = 1; }

    Sql::Row Columns() {
        return {"ClientRWTableDBInfo",
                {{"Id", Id, Sql::Key::Primary}, {"IsUpgradeDone", IsUpgradeDone}, {"LatestDay", LatestDay}}};
    }
};

}  // namespace VeskGame
