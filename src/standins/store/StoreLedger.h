#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VeskGame {

/// The stand-in store's own record of its orders, one a line in a file of the data folder.
struct StoreLedger {
    struct Order {
        std::string id;
        std::string productId;
        /// When a subscription runs out; 0 for anything else.
        std::int64_t expiry = 0;
        bool isFinished = false;
        /// When it was paid, in seconds since 1970; 0 in the lines of a ledger from before that was kept.
        std::int64_t purchased = 0;
    };

    static StoreLedger Load();
    [[nodiscard]] bool Save() const;

    std::vector<Order> orders;
};

}  // namespace VeskGame
