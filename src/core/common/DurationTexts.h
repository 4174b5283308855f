#pragma once

#include <string>

namespace VeskGame {
inline namespace GlobalFunctions {

/// The shortest of the three forms below that holds the seconds.
std::string ToClock(int seconds);
std::string ToClockDDHHMMSS(int seconds);
std::string ToClockHHMMSS(int seconds);
/// Drops whole hours.
std::string ToClockMMSS(int seconds);

/// The localised time left of a rent, in hours or days, where a part counts as a whole.
std::string ToRentMsg(int seconds);
bool IsRentDay(int seconds);
std::string ToRentDay(int seconds);
std::string ToRentHours(int seconds);

}  // namespace GlobalFunctions
}  // namespace VeskGame
