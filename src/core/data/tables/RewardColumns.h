/*
 * Gives table rows that derive from it four pairs of reward columns, readable as a list of slots.
 * A derived row builds its own columns first and passes them through WithRewardColumns, which
 * appends these eight.
 */
#pragma once

#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/RewardSlot.h"

namespace VeskGame {

/// The four reward slots with which several tables end.
struct RewardColumns {
    std::string Reward1;
    int Reward1Amount = 0;
    std::string Reward2;
    int Reward2Amount = 0;
    std::string Reward3;
    int Reward3Amount = 0;
    std::string Reward4;
    int Reward4Amount = 0;

    // The slot at index i comes from the columns numbered i + 1, so index 2 is Reward3 with
    // Reward3Amount.
    RewardSlots Rewards() const {
        return {{Reward1, Reward1Amount}, {Reward2, Reward2Amount}, {Reward3, Reward3Amount}, {Reward4, Reward4Amount}};
    }

protected:
    Sql::Row WithRewardColumns(Sql::Row row) {
        // Appended at the end, so the derived row's own columns keep their places.
        row.fields.insert(row.fields.end(), {{"Reward1", Reward1},
                                             {"Reward1Amount", Reward1Amount},
                                             {"Reward2", Reward2},
                                             {"Reward2Amount", Reward2Amount},
                                             {"Reward3", Reward3},
                                             {"Reward3Amount", Reward3Amount},
                                             {"Reward4", Reward4},
                                             {"Reward4Amount", Reward4Amount}});
        return row;
    }
};

}  // namespace VeskGame
