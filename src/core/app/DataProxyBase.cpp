/*
 * Names a proxy after its dynamic class, and times actions for the log.
 */
#include "core/app/DataProxyBase.h"

#include <chrono>

#include "runtime/base/Log.h"
#include "runtime/base/TypeName.h"

namespace VeskGame {

std::string DataProxyBase::ProxyName() const {
    return TypeName(typeid(*this));
}

void DataProxyBase::RunWithTimer(std::string_view name, const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // For 3725.5 seconds this is 62, which logs 1 hour, 2 minutes and the remaining 5.5 seconds as
    // 01:02:05.5000000.
    const int minutes = static_cast<int>(seconds) / 60;
    Log::Info("{} 耗时 {:02}:{:02}:{:010.7f}", name, minutes / 60, minutes % 60, seconds - minutes * 60);
}

}  // namespace VeskGame
