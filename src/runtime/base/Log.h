#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "runtime/base/Callback.h"

namespace VeskGame {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    /// Where an exception was caught; empty for the other types.
    std::string trace;
};

/// The log of the running application. Main thread only.
namespace Log {

/// Prints the entry and passes it on with its texts as `EscapeForLog` gives them, so that callers need not escape.
void Write(const LogEntry& entry);
void Exception(const std::exception& exception, std::string trace);

/// Runs for every entry until the application ends.
void AddListener(Callback<const LogEntry&> listener);
/// Whether entries also go to the standard error stream, as they do at first. This lasts for the process.
void SetPrinting(bool isPrinting);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({LogType::Error, fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace Log
}  // namespace VeskGame
