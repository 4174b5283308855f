/*
 * Sells the savings plan, adds its coins as time passes, and pays them out. The plan is one saved
 * row that each method reads anew; only LeftSec is kept in memory. Time counts only when UpdateSec
 * is called, which works out from the stored start how many intervals have passed. Purchase and
 * payout change a copy, and compare the row as read before they write.
 */
#include "economy/rewards/paid/RebateProxy.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "economy/rewards/Claims.h"
#include "economy/shop/ShopProxy.h"
#include "runtime/base/Log.h"

namespace VeskGame {

std::optional<ClientRWTableRebate> RebateProxy::GetArchive() const {
    auto plan = SaveDB().Table<ClientRWTableRebate>().First();
    if (!plan) {
        Log::Error("未找到理财计划存档信息错误！");
    }
    return plan;
}

bool RebateProxy::SaveArchive(const ClientRWTableRebate& plan) {
    return SaveDB().Update(plan);
}

bool RebateProxy::IsAmountFull() const {
    return GetRewardAmount() >= Settings().RebateCoinMax;
}

void RebateProxy::BuyRebate() {
    const ClientRWTableRebate read = RebateData();
    AccountProxy& account = *GetProxy<AccountProxy>();
    const int price = Settings().RebateCostCoin;
    ClientRWTableRebate plan = read;
    plan.IsRebate = 1;
    // The first coins come with the purchase itself, and the first interval starts at the same
    // time.
    plan.RewardAmount += Settings().RebateCoinAdded;
    plan.ReadyTimeSec = GetRealTimeSec();
    const auto isOnOffer = [&] { return IsUnchanged(read) && account.isEnough(TableConsts::Item_Id_Coin, price); };
    const auto buy = [&] {
        // The plan is written only after the price is taken, and a failure of either step makes
        // the whole purchase fail.
        return account.CostItem(TableConsts::Item_Id_Coin, price, AccountProxy::Reason::ToUseCost) && SaveArchive(plan);
    };
    // A plan that cannot be paid, or whose row is missing, is refused without a word; one that could not be written
    // is told as every such write is.
    if (DoneOrTold(WriteWhileAllowed(isOnOffer, buy))) {
        ShowPurchaseNotice(true);
    }
}

void RebateProxy::UpdateSec() {
    ClientRWTableRebate plan = RebateData();
    const int now = GetRealTimeSec();
    // A plan that is not running, because it is not bought, is full or has no known time, shows a
    // whole interval.
    LeftSec = Settings().RebateInterval;
    if (!plan.IsRebateBool() || IsAmountFull() || now <= 0) {
        return;
    }
    // A plan that was bought before the server's time was known starts now.
    if (plan.ReadyTimeSec <= 0) {
        plan.ReadyTimeSec = now;
        // Unsaved, it starts at a later now.
        Sql::MayGoUnwritten(SaveArchive(plan));
    }
    int left = 0;
    int loops = 0;
    if (!IsTimeOut(plan, left, loops)) {
        LeftSec = left;
        return;
    }
    Log::Info("倒计时结束，增加钻石！");
    // With an interval of 3600 and 50 coins for each, 7500 seconds make 2 loops and add 100 coins.
    // The cap cuts off what goes over it.
    plan.RewardAmount = std::min(plan.RewardAmount + loops * Settings().RebateCoinAdded, Settings().RebateCoinMax);
    // LeftSec still holds the whole interval set above, which fits a start of now.
    plan.ReadyTimeSec = now;
    if (SaveArchive(plan)) {
        SendAction(AppActionId::REBATE_COIN_CHANGED);
    }
}

void RebateProxy::DrawCoin() {
    const ClientRWTableRebate read = RebateData();
    if (read.RewardAmount <= 0) {
        return;
    }
    ClientRWTableRebate plan = read;
    // A full plan is no longer advanced, so its start lies ever further back. Without a new start,
    // the next UpdateSec would pay for all the time it stood full. Below the cap the running
    // interval goes on.
    if (IsAmountFull()) {
        plan.ReadyTimeSec = GetRealTimeSec();
    }
    // Moves the coins from the plan to the reward in one step: with 120 gathered, the reward holds
    // 120 and the plan is saved with 0.
    const RewardSlots coins{{TableConsts::Item_Id_Coin, std::exchange(plan.RewardAmount, 0)}};
    if (ClaimWithNotice(
            coins, [&] { return IsUnchanged(read); }, [&] { return SaveArchive(plan); })) {
        SendAction(AppActionId::REBATE_COIN_CHANGED);
    }
}

bool RebateProxy::IsTimeOut(const ClientRWTableRebate& plan, int& left, int& loops) {
    const int interval = Settings().RebateInterval;
    // A start that lies in the future counts as no time passed.
    const int elapsed = std::max(0, GetRealTimeSec() - plan.ReadyTimeSec);
    // Tested before the division below, which an interval of 0 would break.
    if (interval <= 0) {
        Log::Warning("理财计划时间倍数计算错误！{}/{}", elapsed, interval);
        return false;
    }
    // With an interval of 3600, 1500 seconds leave 2100 and make no loop, while 7500 leave 0 and
    // make 2.
    left = std::max(0, interval - elapsed);
    loops = elapsed / interval;
    return loops > 0;
}

}  // namespace VeskGame
