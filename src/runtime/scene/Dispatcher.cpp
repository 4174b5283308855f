/*
 * Sends messages straight to the handlers of their id, or holds them until their delay has run
 * out. Registrations and removals are queued, and Update applies them after the held messages,
 * unless an addition asks to be immediate.
 */
#include "runtime/scene/Dispatcher.h"

#include <utility>

#include "runtime/base/AppLocal.h"

namespace VeskGame {

Dispatcher& Dispatcher::Current() {
    return AppLocal<Dispatcher>();
}

void Dispatcher::Add(std::string_view id, MessageHandler handler, bool isImmediate) {
    Change addition{std::string(id), std::move(handler)};
    if (isImmediate) {
        Register(std::move(addition));
    } else {
        additions.push_back(std::move(addition));
    }
}

void Dispatcher::Remove(std::string_view id, MessageHandler handler) {
    removals.push_back({std::string(id), std::move(handler)});
}

void Dispatcher::Send(const Message& message, float delay) {
    if (delay > 0) {
        held.push_back({message, delay});
    } else if (const auto found = handlers.find(message.id); found != handlers.end()) {
        // Walks a copy, since a handler may register another at once and so change the list.
        for (const MessageHandler& handler : std::vector(found->second)) {
            handler.call(message);
        }
    }
}

void Dispatcher::Update(float seconds) {
    // Emptied first, because Send puts back what is not due: at a step of 0.2, 0.5 becomes 0.3 and
    // waits, while 0.1 becomes -0.1 and is delivered.
    for (const HeldMessage& waiting : std::exchange(held, {})) {
        Send(waiting.message, waiting.secondsLeft - seconds);
    }
    for (const Change& removal : std::exchange(removals, {})) {
        std::erase(handlers[removal.id], removal.handler);
    }
    for (Change& addition : std::exchange(additions, {})) {
        Register(std::move(addition));
    }
}

void Dispatcher::Register(Change addition) {
    auto& registered = handlers[addition.id];
    std::erase_if(registered, [](const MessageHandler& handler) { return !handler.owner; });
    registered.push_back(std::move(addition.handler));
}

}  // namespace VeskGame
