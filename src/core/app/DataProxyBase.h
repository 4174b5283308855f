#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/base/Ref.h"

namespace VeskGame {

/// The base of a proxy: the service that holds the rules and the state of one feature.
class DataProxyBase : public Tracked {
public:
    /// The name under which it is registered, which is that of its class.
    std::string ProxyName() const;

    /// Runs once. Only the proxies registered earlier exist by then, and no text is loaded yet.
    virtual void Setup() {}
    void OnRegister() { Setup(); }

    /// Runs the action and logs how long it took.
    static void RunWithTimer(std::string_view name, const std::function<void()>& action);
};

}  // namespace VeskGame
