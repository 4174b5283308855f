#include "runtime/base/Log.h"

#include <cstdio>

#include "runtime/base/AppLocal.h"
#include "runtime/base/EnumNames.h"

namespace VeskGame::Log {
namespace {

struct Listeners : Event<const LogEntry&> {};

bool printing = true;

}  // namespace

void Write(const LogEntry& entry) {
    if (printing) {
        const char* beforeTrace = entry.trace.empty() ? "" : "\n    ";
        const auto line = fmt::format("[{}] {}{}{}\n", NameOf(entry.type), entry.message, beforeTrace, entry.trace);
        std::fputs(line.c_str(), stderr);
    }
    AppLocal<Listeners>()(entry);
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
