/*
 * Appends time-stamped lines to a log, and when the next line would push it past `MostBytes`,
 * first cuts it down to about its newer half.
 */
#include "standins/analytics/EventFile.h"

#include <fstream>

#include <fmt/format.h>

#include "core/common/GameTime.h"

namespace VeskGame::EventFile {
namespace {

void DropOlderHalf() {
    const std::string lines = Files::Read(Location()).value_or("");
    // Looking for a line break from 32 KiB before the end keeps only whole lines; the `min` stops
    // the subtraction from wrapping on a shorter file.
    const size_t lastOldByte = lines.find('\n', lines.size() - std::min(lines.size(), MostBytes / 2));
    std::ofstream(Location()) << (lastOldByte == std::string::npos ? "" : lines.substr(lastOldByte + 1));
}

}  // namespace

Path Location() {
    return Files::DataFolder() / "events.log";
}

void Note(std::string_view event) {
    const std::string line = fmt::format("{} {}\n", GetNowLocalTime("yyyy-MM-dd HH:mm:ss"), event);
    std::error_code isMissing;
    const auto size = std::filesystem::file_size(Location(), isMissing);
    // A file that does not exist yet has no size to check; the append below creates it.
    if (!isMissing && size + line.size() > MostBytes) {
        DropOlderHalf();
    }
    std::ofstream(Location(), std::ios::app) << line;
}

}  // namespace VeskGame::EventFile
