#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/Callback.h"

namespace VeskGame {

/// A text id with at most one payload.
struct Message {
    std::string id;
    std::any payload;

    /// The payload, which must be of exactly that type.
    template <class T>
    const T& As() const {
        return std::any_cast<const T&>(payload);
    }
    /// Null when there is no payload of that type.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&payload);
    }
};

/// A method of an object that hears messages, with or without the message as its argument. It ends with the object.
struct MessageHandler {
    template <class Owner, class Method>
    MessageHandler(Owner* owner, Method method)
        : owner(owner), method(reinterpret_cast<const char*>(&method), sizeof method), call(Bind(owner, method)) {
        static_assert(std::is_member_function_pointer_v<Method>);
    }

    bool operator==(const MessageHandler& other) const { return owner == other.owner && method == other.method; }

    Ref<Tracked> owner;
    /// The bytes of the method pointer, which make methods of any class comparable.
    std::string method;
    std::function<void(const Message&)> call;
};

/// Delivers messages at once to the handlers of their id. Changes of registration wait for its update.
class Dispatcher {
public:
    static Dispatcher& Current();

    void Add(std::string_view id, MessageHandler handler, bool isImmediate = false);
    void Remove(std::string_view id, MessageHandler handler);
    /// With a positive delay the message is held, and delivered by a later update.
    void Send(const Message& message, float delay = 0);

    /// Delivers the held messages that are due, then applies the removals, then the additions.
    void Update(float seconds);

private:
    struct Change {
        std::string id;
        MessageHandler handler;
    };
    struct HeldMessage {
        Message message;
        float secondsLeft;
    };

    void Register(Change addition);

    std::map<std::string, std::vector<MessageHandler>> handlers;
    std::vector<Change> additions;
    std::vector<Change> removals;
    std::vector<HeldMessage> held;
};

}  // namespace VeskGame
