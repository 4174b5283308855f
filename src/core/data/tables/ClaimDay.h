#pragma once

#include <map>
#include <set>
#include <string>

namespace VeskGame {

/// The day on which a mend counts every once-a-day claim of a save as made, with what the configuration says of the
/// claims. Each record that holds a claim of the day takes it in a `CountDayAsClaimed (const ClaimDay&)` of its own,
/// and the mend finds them all in the tables of the save.
struct ClaimDay {
    /// As "yyyy-MM-dd".
    std::string today;
    /// The device's seconds.
    int now = 0;
    /// The days that each purchase of a month card gives, by the card's id.
    std::map<std::string, int> cardDays;
    /// The chains of missions that begin again each day.
    std::set<std::string> dailyMissions;
};

}  // namespace VeskGame
