#pragma once

#include <string>

namespace VeskGame {

/// The base of every request and reply of the game server's protocol.
class NetBodyDataBase {
public:
    virtual ~NetBodyDataBase() = default;

    /// For the log; it never holds the password.
    virtual std::string ToString() const { return "NetBodyDataBase"; }
};

}  // namespace VeskGame
