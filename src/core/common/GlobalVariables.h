#pragma once

#include <string>

#include "core/app/ToolSingletonMono.h"
#include "core/data/DatabaseNames.h"
#include "runtime/base/Math.h"

namespace VeskGame {

/// The game's tuning values, addresses and identifiers. The first scene may give any of them another value.
class GlobalVariables : public ToolSingletonMono<GlobalVariables> {
public:
    void Fields(FieldList& fields) override;
    void Setup() override;
    /// Forces the switches that only developers may turn on.
    void OnRelease();

    /// The passphrase of the local databases.
    static const char* const KeyDB;

    // Seconds played. A frame's time is lost in single precision after a few days of play.
    double TodayOnlineSec = 0;
    double HistoryOnlineSec = 0;

    // Start-up.
    bool StartTimeTest = false;
    int FPS = 60;
    bool IsUnlockAllLevel = false;
    int LanguageRows = 7;

    // Addresses and keys, which `Setup` takes from the build.
    std::string FacebookUrl;
    std::string ServerUrl;
    std::string PrivacyUrl;
    std::string ToSUrl;
    std::string AppRateUrl;
    std::string FlurryId;
    std::string AppsFlyerDevKey;
    std::string IronSourceAppId;

    // Sharing and rating.
    std::string GameName = "Tovalin Up";
    std::string ShareText = "Your friend is having some trouble in \"" + GameName + "\" and needs your help! ";
    int RateLevelNum = 1;

    // Ads: how many wins or failures come before the first interstitial, and between two.
    bool IsPlayStartupAd = false;
    int InterstitialAfterWin = 5;
    int InterstitialIntervalWin = 2;
    int InterstitialAfterFail = 3;
    int InterstitialIntervalFail = 3;

    // Databases, and whether their templates replace them at every start.
    std::string ClientRWDBName = DatabaseNames::Save;
    std::string ClientGateRWDBName = DatabaseNames::Progress;
    std::string ClientRODBName = DatabaseNames::Config;
    std::string ClientGateRODBName = DatabaseNames::Levels;
    bool IsOverrideRWDB = true;
    bool IsOverrideRODB = true;
    bool IsOverrideGateDB = true;

    // The screen's diagonal, which is the base until the platform measures it.
    float senBaseInches = 4.656448f;
    float ScreenInches = 0;

    // Level lists.
    int PreviewLevelBattle = 10;
    int PreviewLevelEditor = 100;
    int ChapterCountInEditor = 10;
    int UnlockNeedStarDLC = 30;

    // Play, in seconds and world units.
    Vec3 TouchOffset{0, 3, 0};
    float TargetGotMaxOffset = 0.3f;
    float CheckPassTime = 5;
    float BattleFailDelayTime = 0.5f;
    float EggImpulseThreshold = 4;
    int TutorialTipAfterFail = 2;
    float ScreamCheckInterval = 0.2f;
    int ScreamCheckShapeCount = 2;
    float ScreamCheckShapeSpeed = 2;
    bool ScreamCheckShowLog = true;
    std::string ScreamCheckSoundName = "Sceam";

    // Prices and rewards, in coins and seconds.
    int LevelSkipPrice = 400;
    int LevelUpCoin = 20;
    int SkinRentTime = 86400;
    int DailyBonusDay = 10;
    int GoldHintWatchADCount = 5;
    float BonusChainTime = 30;
    int BonusChainBaseCoin = 20;
    int BonusChainExtraCoin = 100;
    int RebateCostCoin = 399;
    int RebateCoinAdded = 5;
    int RebateCoinMax = 30;
    int RebateInterval = 21600;

    // Paid offers; a month card can be renewed when `MonthCardRenew` days are left.
    int MonthCardRenew = 7;
    int CampaignDeadlineSec = 0;
    float CampaignBonus = 0;
    bool IsEnableSubscription1 = false;
    int IntervalSubscriptionPost = 28800;
    int IntervalSubscriptionDiscount = 0;
    float SubscriptionBonus = 0.3f;

    // Rooms.
    int BuildingVipSpeedUpSec = 300;
    int BuildingNoVipSpeedUpSec = 60;
    int BuildingVipParallelNum = 2;
    int BuildingNoVipParallelNum = 1;
    int BuildingSpeedUpCoinPerMinute = 20;
};

/// The settings of the running game. Read them at the moment of use.
GlobalVariables& Settings();

}  // namespace VeskGame
