/*
 * Writes seconds as clock texts and rents as localised words. The longer clock forms put their own
 * leading part before the next shorter form, while rents round up to days or hours.
 */
#include "core/common/DurationTexts.h"

#include <fmt/format.h>

#include "core/services/ToolLang.h"

namespace VeskGame {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 3600;
constexpr int Day = 86400;

// Rounds up: 90000 seconds are 1 day with 3600 left over, so 2 days. An exact multiple stays as it
// is.
std::string CountBegun(int seconds, int unit) {
    return std::to_string(seconds / unit + (seconds % unit > 0 ? 1 : 0));
}

}  // namespace

inline namespace GlobalFunctions {

std::string ToClock(int seconds) {
    if (seconds >= Day) {
        return ToClockDDHHMMSS(seconds);
    }
    return seconds >= Hour ? ToClockHHMMSS(seconds) : ToClockMMSS(seconds);
}

std::string ToClockDDHHMMSS(int seconds) {
    return fmt::format("{:02}:{}", seconds / Day, ToClockHHMMSS(seconds % Day));
}

// Hours are not cut at 24: 90061 seconds give 25:01:01, where ToClock gives 01:01:01:01.
std::string ToClockHHMMSS(int seconds) {
    return fmt::format("{:02}:{}", seconds / Hour, ToClockMMSS(seconds));
}

std::string ToClockMMSS(int seconds) {
    return fmt::format("{:02}:{:02}", seconds % Hour / Minute, seconds % Minute);
}

std::string ToRentMsg(int seconds) {
    return IsRentDay(seconds) ? ToolLang::GetMsg(ToolLang::LANG_RentNDay, ToRentDay(seconds))
                              : ToolLang::GetMsg(ToolLang::LANG_RentNHours, ToRentHours(seconds));
}

bool IsRentDay(int seconds) {
    return seconds >= Day;
}

std::string ToRentDay(int seconds) {
    return CountBegun(seconds, Day);
}

std::string ToRentHours(int seconds) {
    return CountBegun(seconds, Hour);
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
