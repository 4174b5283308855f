#pragma once

#include <any>
#include <string_view>

#include "core/events/AppActionId.h"
#include "runtime/scene/Dispatcher.h"

namespace VeskGame {
inline namespace GlobalFunctions {

/// Has a method of `owner` hear an id, from the next frame on or at once, for as long as the owner lives.
template <class Owner, class Method>
void AddAction(std::string_view id, Owner* owner, Method method, bool isImmediate = false) {
    Dispatcher::Current().Add(id, {owner, method}, isImmediate);
}

/// Takes effect in the next frame.
template <class Owner, class Method>
void RemoveAction(std::string_view id, Owner* owner, Method method) {
    Dispatcher::Current().Remove(id, {owner, method});
}

/// Without a delay every handler has run when this returns.
inline void SendAction(std::string_view id, std::any payload = {}, float delay = 0) {
    Dispatcher::Current().Send({std::string(id), std::move(payload)}, delay);
}

/// Despite its name this sends at once, with the number as the payload.
inline void SendActionWithDelay(std::string_view id, float number) {
    SendAction(id, number);
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
