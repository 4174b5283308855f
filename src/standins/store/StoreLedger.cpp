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
    for (Order order; lines >> order.id >> order.productId >> order.expiry >> order.isFinished;) {
        ledger.orders.push_back(order);
    }
    return ledger;
}

bool StoreLedger::Save() const {
    std::string lines;
    for (const Order& order : orders) {
        lines += fmt::format("{} {} {} {:d}\n", order.id, order.productId, order.expiry, order.isFinished);
    }
    return Files::Write(LedgerFile(), lines);
}

}  // namespace VeskGame
