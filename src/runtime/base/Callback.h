#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/base/Ref.h"

namespace VeskGame {

/// A callable that may be empty, and that may be cleared or replaced from inside its own call.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function,
              class = std::enable_if_t<!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>>>
    Callback(Function function) : function(std::move(function)) {}

    void operator()(Args... args) const {
        if (auto copy = function) {
            copy(args...);
        }
    }

    explicit operator bool() const { return static_cast<bool>(function); }

private:
    std::function<void(Args...)> function;
};

/// Callbacks that all run, in the order in which they were added.
template <class... Args>
class Event {
public:
    void Add(Callback<Args...> handler) { handlers.push_back(std::move(handler)); }
    /// Makes this the only handler.
    void Set(Callback<Args...> handler) { handlers = {std::move(handler)}; }
    void Clear() { handlers.clear(); }
    bool IsEmpty() const { return handlers.empty(); }

    void operator()(Args... args) const {
        const auto copy = handlers;
        for (const auto& handler : copy) {
            handler(args...);
        }
    }

private:
    std::vector<Callback<Args...>> handlers;
};

namespace Detail {

template <class Owner, class Action, class... Args>
void CallBound([[maybe_unused]] Owner& owner, const Action& action, Args&... args) {
    if constexpr (std::is_member_function_pointer_v<Action>) {
        if constexpr (std::is_invocable_v<Action, Owner&, Args&...>) {
            std::invoke(action, owner, args...);
        } else {
            std::invoke(action, owner);
        }
    } else if constexpr (std::is_invocable_v<Action, Args&...>) {
        action(args...);
    } else {
        action();
    }
}

}  // namespace Detail

/// Ties a method of `owner`, or a lambda, to the owner's life: once the owner is doomed or gone the call is skipped.
/// An action that takes no arguments may be bound where the callback passes some.
template <class Owner, class Action>
auto Bind(Owner* owner, Action action) {
    return [owner = Ref<Owner>(owner), action = std::move(action)](auto&&... args) -> void {
        if (!owner || owner->IsDoomed()) {
            return;
        }
        Detail::CallBound(*owner, action, args...);
    };
}

}  // namespace VeskGame
