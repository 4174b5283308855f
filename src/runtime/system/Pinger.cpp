/*
 * Resolves host names and times ICMP echoes. Making an echo opens a non-blocking socket and sends
 * one request at once; repeated calls to `Poll` then read what has come in, until a reply with the
 * right token or the deadline settles the result, which stays the same from then on. The deadline
 * runs on the steady clock, while the round trip is taken on the system clock, in which the kernel
 * stamps packets.
 */
#include "runtime/system/Pinger.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>

#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "runtime/services/Services.h"

namespace VeskGame {
namespace {

using namespace std::chrono;
using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses LookUp(const std::string& host, int flags) {
    // Naming one socket type keeps the list to one entry for each address, not one for each type.
    const addrinfo wanted{.ai_flags = flags, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    return {getaddrinfo(host.c_str(), nullptr, &wanted, &found) == 0 ? found : nullptr, &freeaddrinfo};
}

/// An echo request or reply, which looks the same in both versions of the protocol.
struct EchoPacket {
    std::uint8_t type = 0;
    std::uint8_t code = 0;
    std::uint16_t checksum = 0;
    std::uint32_t idAndSequence = 0;
    std::uint32_t token = 0;
};

// The checksum field must still be 0 here. A carry out of the low 16 bits is added back at the
// bottom: 0xFFFF + 0x0002 gives 0x10001, which becomes 0x0002. Such a sum comes out right in
// either byte order, so no word is swapped.
std::uint16_t ChecksumOf(const EchoPacket& packet) {
    std::array<std::uint16_t, sizeof(EchoPacket) / 2> words{};
    std::memcpy(words.data(), &packet, sizeof packet);
    std::uint32_t sum = 0;
    for (const std::uint16_t word : words) {
        sum += word;
        sum = (sum & 0xFFFF) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

/// An echo over an ICMP socket. Where the system gives none, nothing is sent and the echo times out.
class IcmpPing : public Ping {
public:
    explicit IcmpPing(const std::string& address) {
        // Only a numeric address is taken, so that no name lookup holds up the caller.
        if (const Addresses target = LookUp(address, AI_NUMERICHOST)) {
            SendTo(*target);
        }
    }

    IcmpPing(const IcmpPing&) = delete;
    IcmpPing& operator=(const IcmpPing&) = delete;

    ~IcmpPing() override {
        if (handle >= 0) {
            close(handle);
        }
    }

    std::optional<int> Poll() override {
        // Answers are read before the deadline is checked, so a reply that waited in the socket
        // past it still counts with its arrival time.
        if (!time && IsAnswered()) {
            time = RoundTrip();
        }
        if (!time && steady_clock::now() >= deadline) {
            time = TimeOutMilliseconds;
        }
        return time;
    }

private:
    void SendTo(const addrinfo& target) {
        const bool isV6 = target.ai_family == AF_INET6;
        const int protocol = isV6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP};
        for (const int kind : {SOCK_DGRAM, SOCK_RAW}) {
            // The raw socket, which needs more rights, is opened only when the datagram one is
            // refused.
            handle = handle >= 0 ? handle : socket(target.ai_family, kind | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
        }
        replyType = isV6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY;
        EchoPacket request{.type = static_cast<std::uint8_t>(isV6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO), .token = token};
        request.checksum = ChecksumOf(request);
        // Asking for a time of arrival makes the system note those of later packets.
        ArrivalTime();
        sentAt = system_clock::now();
        sendto(handle, &request, sizeof request, 0, target.ai_addr, target.ai_addrlen);
    }

    bool IsAnswered() const {
        std::array<char, 128> bytes{};
        for (ssize_t size = 0; (size = recv(handle, bytes.data(), bytes.size(), 0)) >= 0;) {
            EchoPacket reply;
            if (size < static_cast<ssize_t>(sizeof reply)) {
                continue;
            }
            // A raw socket puts the IP header in front.
            std::memcpy(&reply, bytes.data() + size - sizeof reply, sizeof reply);
            // The token decides, as the kernel puts its own id into a datagram socket's request,
            // and a raw socket also receives the echoes of other programs.
            if (reply.type == replyType && reply.token == token) {
                return true;
            }
        }
        return false;
    }

    /// When the last packet came in, which may be most of a frame before it is read.
    system_clock::time_point ArrivalTime() const {
        timeval stamp{};
        return ioctl(handle, SIOCGSTAMP, &stamp) == 0
                   ? system_clock::time_point(seconds(stamp.tv_sec) + microseconds(stamp.tv_usec))
                   : system_clock::now();
    }

    int RoundTrip() const {
        // The stamp belongs to the packet read last, so this must follow the matching read
        // directly. A system clock set back meanwhile would give a negative time, which becomes 0.
        const auto elapsed = duration_cast<milliseconds>(ArrivalTime() - sentAt).count();
        return static_cast<int>(std::clamp<std::int64_t>(elapsed, 0, TimeOutMilliseconds));
    }

    int handle = -1;
    std::uint8_t replyType = 0;
    std::uint32_t token = std::random_device()();
    system_clock::time_point sentAt;
    steady_clock::time_point deadline = steady_clock::now() + milliseconds(TimeOutMilliseconds);
    std::optional<int> time;
};

}  // namespace

Pinger& Pinger::Current() {
    Pinger* provided = Services::Find<Pinger>();
    return provided ? *provided : AppLocal<Pinger>();
}

std::optional<std::string> Pinger::Resolve(const std::string& host) {
    const Addresses found = LookUp(host, 0);
    std::array<char, NI_MAXHOST> text{};
    if (!found ||
        getnameinfo(found->ai_addr, found->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST)) {
        return std::nullopt;
    }
    return text.data();
}

std::unique_ptr<Ping> Pinger::Send(const std::string& address) {
    return std::make_unique<IcmpPing>(address);
}

}  // namespace VeskGame
