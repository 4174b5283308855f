/*
 * Finds the cards and their saved rows, counts the days left, and records purchases and daily
 * claims. The card type leads to the configured row, whose Id leads to the saved one, and the
 * other methods build on that lookup. If either row is missing, it is logged, and the card has no
 * days left and can be neither recorded as bought nor claimed.
 */
#include "economy/rewards/paid/MonthCardProxy.h"

#include <algorithm>

#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/data/DBManager.h"
#include "core/data/SendWhenSaved.h"
#include "core/events/MessageBus.h"
#include "economy/rewards/Claims.h"
#include "runtime/base/Log.h"

namespace VeskGame {

using Card = ClientROTableMonthCard;
using Archive = ClientRWTableMonthCard;

std::optional<Card> MonthCardProxy::GetMonthCardRO(Type type) const {
    auto card = ConfigDB().Table<Card>().Where(&Card::MonthCardType, type).First();
    if (!card) {
        Log::Error("未找到月卡设定信息错误！");
    }
    return card;
}

std::optional<Archive> MonthCardProxy::GetArchive(Type type) const {
    const auto card = GetMonthCardRO(type);
    return card ? GetArchive(card->Id) : std::nullopt;
}

std::optional<Archive> MonthCardProxy::GetArchive(const std::string& cardId) const {
    auto archive = SaveDB().Table<Archive>().Where(&Archive::Id, cardId).First();
    if (!archive) {
        Log::Error("未找到月卡存档信息错误！");
    }
    return archive;
}

bool MonthCardProxy::SaveArchive(const Archive& archive) {
    return SaveDB().Update(archive);
}

int MonthCardProxy::LeftDay(Type type) const {
    const auto archive = GetArchive(type);
    if (!archive) {
        return 0;
    }
    // The configured row needs no test here, since GetArchive gives a saved row only after finding
    // it.
    return archive->LeftDay(GetMonthCardRO(type)->DurationDays, DateTimeStr());
}

bool MonthCardProxy::IsDrawEnable(Type type) const {
    // The order matters: a card with days left has a saved row, so the right side can read its
    // date.
    return IsMonthCardVip(type) && IsDayExpire(GetArchive(type)->DrawTimeDate);
}

bool MonthCardProxy::IsBuyEnable(Type type) const {
    // With MonthCardRenew at 3, a card with 3 days left can be bought again and one with 4 cannot.
    return LeftDay(type) <= Settings().MonthCardRenew;
}

bool MonthCardProxy::BuyMonthCard(Type type) {
    auto archive = GetArchive(type);
    if (!archive) {
        return false;
    }
    ++archive->RechargeCount;
    archive->RechargeTimeSec = PhoneSec();
    // A failed write returns false and announces nothing, so the caller has to check the result.
    if (!SaveArchive(*archive)) {
        return false;
    }
    SendWhenSaved(AppActionId::MONTH_CARD_CHANGED);
    return true;
}

void MonthCardProxy::DrawToday(Type type) {
    const auto read = GetArchive(type);
    if (!read || !IsDrawEnable(type)) {
        return;
    }
    Archive archive = *read;
    ++archive.DrawCount;
    // Today's date makes IsDrawEnable false until the next day. It is set on a copy, so `read`
    // stays as loaded for the IsUnchanged test.
    archive.DrawTimeDate = DateTimeStr();
    const auto mark = [&] { return SaveArchive(archive); };
    if (ClaimWithNotice(
            GetMonthCardRO(type)->Rewards(), [&] { return IsUnchanged(*read); }, mark)) {
        SendAction(AppActionId::MONTH_CARD_CHANGED);
    }
}

}  // namespace VeskGame
