#pragma once

#include <string>
#include <string_view>

#include "runtime/base/Clock.h"

// Times are whole seconds since 1970-01-01 UTC. A format may hold yyyy, MM, dd, HH, mm and ss.
namespace VeskGame {
inline namespace GlobalFunctions {

/// How a day is stored. Such texts sort in the order of the calendar.
inline constexpr std::string_view DayFormat = "yyyy-MM-dd";

/// The device's time.
int PhoneSec();

/// The time that the game server last reported; 0 until it has.
int ServerSec();
/// A value of 0 or less stands for the device's time.
void SetServerSec(int seconds);
/// The device's time during the hour after the server's last report, and otherwise the reported time.
int GetRealTimeSec();

/// Fixes the moment that `DateTimeStr` gives until the server reports one.
void NoteStartTime();
/// The server's last report, or else the start of the program, in local time. This is the day of the daily features,
/// and it does not advance by itself.
std::string DateTimeStr(std::string_view format = DayFormat);
/// True for an empty day, and for one before `DateTimeStr`.
bool IsDayExpire(std::string_view storedDay);
bool IsDaySame(std::string_view storedDay);

std::string GetSecLocalTime(int seconds, std::string_view format = DayFormat);
std::string GetNowLocalTime(std::string_view format = DayFormat);
Clock::TimePoint CreateDateTimeUTC(int year, int month, int day, int hour, int minute, int second);

}  // namespace GlobalFunctions
}  // namespace VeskGame
