/*
 * Keeps one record with the program's start and the server's last report, and answers questions of
 * time from it and the device's clock. The daily features go by DateTimeStr, which stays put
 * between reports. Every text form goes through GetSecLocalTime.
 */
#include "core/common/GameTime.h"

#include <array>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Saturating.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

constexpr int TrustedSecondsAfterReport = 3600;

struct KnownTimes {
    // Holds the moment the record is first used, until NoteStartTime replaces it.
    int start = PhoneSec();
    int server = 0;
};

}  // namespace

int GlobalFunctions::PhoneSec() {
    return Saturated(Clock::UnixSeconds());
}

int GlobalFunctions::ServerSec() {
    return AppLocal<KnownTimes>().server;
}

void GlobalFunctions::SetServerSec(int seconds) {
    AppLocal<KnownTimes>().server = seconds > 0 ? seconds : PhoneSec();
}

int GlobalFunctions::GetRealTimeSec() {
    const int device = PhoneSec();
    const int server = ServerSec();
    // With a report of 10000, a device at 10500 gives 10500, but one at 13600 or at 9000 gives
    // 10000. Before the first report, a device with a normal clock gets 0.
    return device >= server && device - server < TrustedSecondsAfterReport ? device : server;
}

void GlobalFunctions::NoteStartTime() {
    AppLocal<KnownTimes>().start = PhoneSec();
}

std::string GlobalFunctions::DateTimeStr(std::string_view format) {
    const KnownTimes& times = AppLocal<KnownTimes>();
    return GetSecLocalTime(times.server > 0 ? times.server : times.start, format);
}

bool GlobalFunctions::IsDayExpire(std::string_view storedDay) {
    // Comparing texts works because the year comes first and each part is padded with zeros. A
    // stored day that lies ahead has not expired.
    return DateTimeStr() > storedDay;
}

bool GlobalFunctions::IsDaySame(std::string_view storedDay) {
    return DateTimeStr() == storedDay;
}

std::string GlobalFunctions::GetSecLocalTime(int seconds, std::string_view format) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    const std::array<std::pair<std::string_view, int>, 6> parts = {{{"yyyy", local.tm_year + 1900},
                                                                    {"MM", local.tm_mon + 1},
                                                                    {"dd", local.tm_mday},
                                                                    {"HH", local.tm_hour},
                                                                    {"mm", local.tm_min},
                                                                    {"ss", local.tm_sec}}};
    std::string text(format);
    for (const auto& [letters, number] : parts) {
        // The letters set the width, so 7 for MM becomes 07. Case matters: MM is the month and mm
        // the minute.
        text = ReplaceAll(std::move(text), letters, fmt::format("{:0{}}", number, letters.size()));
    }
    return text;
}

std::string GlobalFunctions::GetNowLocalTime(std::string_view format) {
    return GetSecLocalTime(PhoneSec(), format);
}

Clock::TimePoint GlobalFunctions::CreateDateTimeUTC(int year, int month, int day, int hour, int minute, int second) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    // The time of day is added as durations, so an hour of 24 runs on into the next day.
    return date + std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second);
}

}  // namespace VeskGame
