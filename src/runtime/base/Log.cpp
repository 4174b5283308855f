#include "runtime/base/Log.h"

#include <cstdio>

#include "runtime/base/AppLocal.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/LogEscapes.h"

namespace VeskGame::Log {
namespace {

struct Listeners : Event<const LogEntry&> {};

bool printing = true;

}  // namespace

void Write(const LogEntry& entry) {
    // Every line passes here, and any may hold a path, a name or a reply: escaped here, none can reach the terminal,
    // the screen or the file unescaped.
    const LogEntry escaped{entry.type, EscapeForLog(entry.message), EscapeForLog(entry.trace)};
    if (printing) {
        const char* beforeTrace = escaped.trace.empty() ? "" : "\n    ";
        const auto line =
            fmt::format("[{}] {}{}{}\n", NameOf(escaped.type), escaped.message, beforeTrace, escaped.trace);
        std::fputs(line.c_str(), stderr);
    }
    AppLocal<Listeners>()(escaped);
}

void Exception(const std::exception& exception, std::string trace) {
    Write({LogType::Exception, exception.what(), std::move(trace)});
}

void AddListener(Callback<const LogEntry&> listener) {
    AppLocal<Listeners>().Add(std::move(listener));
}

void SetPrinting(bool isPrinting) {
    printing = isPrinting;
}

}  // namespace VeskGame::Log
