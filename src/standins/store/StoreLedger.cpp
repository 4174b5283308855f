/*
 * Stores orders as lines of fields separated by spaces and reads them back in the same order; a
 * file that cannot be read gives an empty ledger.
 */
#include "standins/store/StoreLedger.h"

#include <sstream>

#include <fmt/format.h>

#include "runtime/base/Files.h"

namespace VeskGame {
namespace {

Path LedgerFile() {
    return Files::DataFolder() / "store-ledger.txt";
}

}  // namespace

StoreLedger StoreLedger::Load() {
    StoreLedger ledger;
    std::istringstream lines(Files::Read(LedgerFile()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Order order;
        // Fields end at white space, so ids must not contain any. A line without its first four
        // fields is dropped, and the next `Save` leaves it out.
        if (fields >> order.id >> order.productId >> order.expiry >> order.isFinished) {
            // Read separately, so that a line without it still counts.
            fields >> order.purchased;
            ledger.orders.push_back(order);
        }
    }
    return ledger;
}

bool StoreLedger::Save() const {
    std::string lines;
    for (const Order& order : orders) {
        // `:d` writes the flag as 0 or 1, which `>>` expects for a bool; the word "true" would
        // make the line unreadable.
        lines += fmt::format("{} {} {} {:d} {}\n", order.id, order.productId, order.expiry, order.isFinished,
                             order.purchased);
    }
    return Files::Write(LedgerFile(), lines);
}

}  // namespace VeskGame
