/*
 * Checks that the store ledger reads lines with and without a payment time, and that a changed
 * order survives saving and loading.
 */
#include <gtest/gtest.h>

#include "runtime/base/AppLocal.h"
#include "standins/store/StoreLedger.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

TEST(StoreLedger, ReadsTheLinesOfAnOlderLedgerAndKeepsWhenEachOrderWasPaid) {
    const AppScope app;
    const TemporaryFolder folder;
    // Load and Save take no path, so the data folder must point here first.
    Files::SetDataFolder(folder.path);
    // A ledger of an earlier build kept no day of payment.
    ASSERT_TRUE(Files::Write(folder.path / "store-ledger.txt",
                             "standin-1-1 1010 0 1\nstandin-2-2 1200 1900000000 0 1800000000\n"));
    StoreLedger ledger = StoreLedger::Load();
    ASSERT_EQ(ledger.orders.size(), 2u);
    // The fields are id, product, expiry, finished and payment time; a line of only four loads
    // with payment time 0.
    EXPECT_EQ(ledger.orders[0].productId, "1010");
    EXPECT_TRUE(ledger.orders[0].isFinished);
    EXPECT_EQ(ledger.orders[0].purchased, 0);
    EXPECT_EQ(ledger.orders[1].expiry, 1900000000);
    EXPECT_EQ(ledger.orders[1].purchased, 1800000000);

    ledger.orders[0].purchased = 1700000000;
    ASSERT_TRUE(ledger.Save());
    EXPECT_EQ(StoreLedger::Load().orders[0].purchased, 1700000000);
    EXPECT_EQ(StoreLedger::Load().orders[1].id, "standin-2-2");
}

}  // namespace
}  // namespace VeskGame
