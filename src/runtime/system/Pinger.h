#pragma once

#include <memory>
#include <optional>
#include <string>

namespace VeskGame {

/// One echo request on its way.
class Ping {
public:
    /// An echo that is refused or gets no answer ends after this time, and counts as it.
    static constexpr int TimeOutMilliseconds = 1000;

    virtual ~Ping() = default;

    /// The round-trip time in milliseconds, once the echo has ended. It never waits.
    virtual std::optional<int> Poll() = 0;
};

/// The system's name resolver and ICMP echo.
class Pinger {
public:
    /// The one provided through `Services`, or else the system's own.
    static Pinger& Current();

    virtual ~Pinger() = default;

    /// The first address of a host name or address, as text. This waits for the lookup.
    virtual std::optional<std::string> Resolve(const std::string& host);
    virtual std::unique_ptr<Ping> Send(const std::string& address);
};

}  // namespace VeskGame
