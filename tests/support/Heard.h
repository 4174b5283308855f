#pragma once

#include <string_view>
#include <vector>

#include "core/events/MessageBus.h"

namespace VeskGame {

/// Collects the payloads of one message id, from now on and for as long as it lives.
template <class Payload>
class Heard : public Tracked {
public:
    explicit Heard(std::string_view id) { AddAction(id, this, &Heard::OnMessage, true); }

    std::vector<Payload> payloads;

private:
    void OnMessage(const Message& message) { payloads.push_back(message.As<Payload>()); }
};

}  // namespace VeskGame
