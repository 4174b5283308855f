#pragma once

#include <algorithm>
#include <string>

#include "core/data/sql/Row.h"
#include "core/data/tables/ClaimDay.h"

namespace VeskGame {

/// The player's single account row: profile, level, balances, counters and settings.
struct ClientRWTableAccount {
    /// The same in every version of the template, so that an upgrade replaces the row.
    std::string Account;
    /// Given by the game server at sign-up, with `Password`.
    std::string AccountId;
    std::string Password;
    int Language = 0;
    std::string Name;
    std::string NickName;
    std::string Country;
    /// 1 or 2, and 0 until chosen.
    int Gender = 0;
    /// "01" to "20", and empty until chosen.
    std::string HeadIcon;
    int UserLevel = 1;
    /// Within the current level.
    int UserExp = 0;
    int Coin = 0;
    /// A balance of its own, not the stars won on levels.
    int Star = 0;
    int Hint = 0;
    int GoldHint = 0;
    /// Rewarded ads watched toward the next gold hint.
    int GoldHintWatchAD = 0;
    /// The sum of the prices of all purchases.
    int Recharge = 0;
    int WinCount = 0;
    int FailCount = 0;
    int BattleCount = 0;
    int IsSoundOn = 0;
    int IsMusicOn = 0;
    int IsQualityOn = 0;
    int IsShapeListRight = 0;
    int IsRate = 0;
    int IsGoFb = 0;
    int ShareCount = 0;
    int IsPrintLogOn = 0;
    int AdWatchTimes = 0;
    /// The day on which the campaign offer was last opened.
    std::string CampaignDateTime;
    std::string LastPlayDLC;
    int FirstLoginTime = 0;
    /// When the subscription offer was last shown.
    int SubscriptionTime = 0;
    int IsNotShowTodaySubscription2 = 0;
    int IsSubscription = 0;
    /// When the subscriber's daily reward was last granted.
    int SubscriptionDrawTime = 0;

    bool IsSoundOnBool() const { return IsSoundOn == 1; }
    bool IsMusicOnBool() const { return IsMusicOn == 1; }
    bool IsQualityOnBool() const { return IsQualityOn == 1; }
    bool IsShapeListRightBool() const { return IsShapeListRight == 1; }
    bool IsRateBool() const { return IsRate == 1; }
    bool IsPrintLogOnBool() const { return IsPrintLogOn == 1; }
    bool IsNotShowTodaySubscription2Bool() const { return IsNotShowTodaySubscription2 == 1; }
    bool IsSubscriptionBool() const { return IsSubscription == 1; }
    void SetSubscriptionBool(bool isSubscription) { IsSubscription = isSubscription ? 1 : 0; }
    bool IsSignUpDone() const { return !AccountId.empty(); }

    /// A row made again from the template gives none of the balances that a new player starts with, which deleting
    /// the row, or damaging its page, could otherwise be played for.
    void Withhold() {
        Coin = 0;
        Star = 0;
        Hint = 0;
        GoldHint = 0;
    }
    /// After a mend, today's subscriber's reward counts as drawn at `now`, in seconds; a later draw stays.
    void CountDayAsClaimed(const ClaimDay& day) { SubscriptionDrawTime = std::max(SubscriptionDrawTime, day.now); }

    Sql::Row Columns() {
        return {"ClientRWTableAccount",
                {{"Account", Account, Sql::Key::Primary},
                 {"AccountId", AccountId},
                 {"Password", Password},
                 {"Language", Language},
                 {"Name", Name},
                 {"NickName", NickName},
                 {"Country", Country},
                 {"Gender", Gender},
                 {"HeadIcon", HeadIcon},
                 {"UserLevel", UserLevel, Sql::Bounds{.lowest = 1}},
                 {"UserExp", UserExp, Sql::NotNegative},
                 {"Coin", Coin, Sql::NotNegative},
                 {"Star", Star, Sql::NotNegative},
                 {"Hint", Hint, Sql::NotNegative},
                 {"GoldHint", GoldHint, Sql::NotNegative},
                 {"GoldHintWatchAD", GoldHintWatchAD, Sql::NotNegative},
                 {"Recharge", Recharge, Sql::NotNegative},
                 {"WinCount", WinCount, Sql::NotNegative},
                 {"FailCount", FailCount, Sql::NotNegative},
                 {"BattleCount", BattleCount, Sql::NotNegative},
                 {"IsSoundOn", IsSoundOn},
                 {"IsMusicOn", IsMusicOn},
                 {"IsQualityOn", IsQualityOn},
                 {"IsShapeListRight", IsShapeListRight},
                 {"IsRate", IsRate},
                 {"IsGoFb", IsGoFb},
                 {"ShareCount", ShareCount, Sql::NotNegative},
                 {"IsPrintLogOn", IsPrintLogOn},
                 {"AdWatchTimes", AdWatchTimes, Sql::NotNegative},
                 {"CampaignDateTime", CampaignDateTime},
                 {"LastPlayDLC", LastPlayDLC},
                 {"FirstLoginTime", FirstLoginTime},
                 {"SubscriptionTime", SubscriptionTime},
                 {"IsNotShowTodaySubscription2", IsNotShowTodaySubscription2},
                 {"IsSubscription", IsSubscription},
                 {"SubscriptionDrawTime", SubscriptionDrawTime}}};
    }
};

}  // namespace VeskGame
