/*
 * Holds the settings that other code reads through Settings(). Fields lists members by name for a
 * FieldList, and Setup seeds the random numbers, builds the addresses from BuildSettings, applies
 * the frame rate and ends with OnRelease, which turns off five switches. Main runs this Setup
 * ahead of the other managers, so that theirs find the finished values.
 */
#include "core/common/GlobalVariables.h"

#include "BuildSettings.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Random.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

/// 2018-02-08 23:59:59 UTC.
constexpr int CampaignDeadline = 1518134399;

/// The low 32 bits of the tenths of microseconds since the year 1.
std::uint32_t ClockTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Moves the count's origin from 1970 back to the year 1: 719162 days lie between the two.
    constexpr std::chrono::days before1970(719162);
    const Ticks since1970 = std::chrono::duration_cast<Ticks>(Clock::Now().time_since_epoch());
    // 4294967296 steps of a tenth of a microsecond are about 429 seconds, after which the value
    // wraps. It suits a seed that varies between starts, not a time to compare.
    return static_cast<std::uint32_t>((since1970 + before1970).count());
}

}  // namespace

REGISTER_COMPONENT(GlobalVariables);

const char* const GlobalVariables::KeyDB = BuildSettings::DatabaseKey;

// Each member is listed under its own name. Those that Setup works out, such as ServerUrl and
// ScreenInches, are not listed.
void GlobalVariables::Fields(FieldList& fields) {
    fields.Add("StartTimeTest", StartTimeTest);
    fields.Add("FPS", FPS);
    fields.Add("IsUnlockAllLevel", IsUnlockAllLevel);
    fields.Add("LanguageRows", LanguageRows);

    fields.Add("GameName", GameName);
    fields.Add("ShareText", ShareText);
    fields.Add("RateLevelNum", RateLevelNum);

    fields.Add("IsPlayStartupAd", IsPlayStartupAd);
    fields.Add("InterstitialAfterWin", InterstitialAfterWin);
    fields.Add("InterstitialIntervalWin", InterstitialIntervalWin);
    fields.Add("InterstitialAfterFail", InterstitialAfterFail);
    fields.Add("InterstitialIntervalFail", InterstitialIntervalFail);

    fields.Add("ClientRWDBName", ClientRWDBName);
    fields.Add("ClientGateRWDBName", ClientGateRWDBName);
    fields.Add("ClientRODBName", ClientRODBName);
    fields.Add("ClientGateRODBName", ClientGateRODBName);
    fields.Add("IsOverrideRWDB", IsOverrideRWDB);
    fields.Add("IsOverrideRODB", IsOverrideRODB);
    fields.Add("IsOverrideGateDB", IsOverrideGateDB);

    fields.Add("senBaseInches", senBaseInches);

    fields.Add("PreviewLevelBattle", PreviewLevelBattle);
    fields.Add("PreviewLevelEditor", PreviewLevelEditor);
    fields.Add("ChapterCountInEditor", ChapterCountInEditor);
    fields.Add("UnlockNeedStarDLC", UnlockNeedStarDLC);

    fields.Add("TouchOffset", TouchOffset);
    fields.Add("TargetGotMaxOffset", TargetGotMaxOffset);
    fields.Add("CheckPassTime", CheckPassTime);
    fields.Add("BattleFailDelayTime", BattleFailDelayTime);
    fields.Add("EggImpulseThreshold", EggImpulseThreshold);
    fields.Add("TutorialTipAfterFail", TutorialTipAfterFail);
    fields.Add("ScreamCheckInterval", ScreamCheckInterval);
    fields.Add("ScreamCheckShapeCount", ScreamCheckShapeCount);
    fields.Add("ScreamCheckShapeSpeed", ScreamCheckShapeSpeed);
    fields.Add("ScreamCheckShowLog", ScreamCheckShowLog);
    fields.Add("ScreamCheckSoundName", ScreamCheckSoundName);

    fields.Add("LevelSkipPrice", LevelSkipPrice);
    fields.Add("LevelUpCoin", LevelUpCoin);
    fields.Add("SkinRentTime", SkinRentTime);
    fields.Add("DailyBonusDay", DailyBonusDay);
    fields.Add("GoldHintWatchADCount", GoldHintWatchADCount);
    fields.Add("BonusChainTime", BonusChainTime);
    fields.Add("BonusChainBaseCoin", BonusChainBaseCoin);
    fields.Add("BonusChainExtraCoin", BonusChainExtraCoin);
    fields.Add("RebateCostCoin", RebateCostCoin);
    fields.Add("RebateCoinAdded", RebateCoinAdded);
    fields.Add("RebateCoinMax", RebateCoinMax);
    fields.Add("RebateInterval", RebateInterval);

    fields.Add("MonthCardRenew", MonthCardRenew);
    fields.Add("IsEnableSubscription1", IsEnableSubscription1);
    fields.Add("IntervalSubscriptionPost", IntervalSubscriptionPost);
    fields.Add("IntervalSubscriptionDiscount", IntervalSubscriptionDiscount);
    fields.Add("SubscriptionBonus", SubscriptionBonus);

    fields.Add("BuildingVipSpeedUpSec", BuildingVipSpeedUpSec);
    fields.Add("BuildingNoVipSpeedUpSec", BuildingNoVipSpeedUpSec);
    fields.Add("BuildingVipParallelNum", BuildingVipParallelNum);
    fields.Add("BuildingNoVipParallelNum", BuildingNoVipParallelNum);
    fields.Add("BuildingSpeedUpCoinPerMinute", BuildingSpeedUpCoinPerMinute);
}

void GlobalVariables::Setup() {
    Random::Shared().Seed(ClockTicks());

    const AppInfo& info = Application::Current().info;
    const std::string serverBase = BuildSettings::ServerBase;
    FacebookUrl = BuildSettings::SocialUrl;
    // The paths are joined as they stand: serverBase has to end in a slash, because none of the
    // three begins with one.
    ServerUrl = serverBase + "tovalin/gs.php";
    PrivacyUrl = serverBase + "privacy/veskgame/privacy_policy.html";
    ToSUrl = serverBase + "privacy/veskgame/terms_of_service.html";
    // Here the path brings the slash, so StoreBase has to end without one, or the address would
    // hold two.
    AppRateUrl = std::string(BuildSettings::StoreBase) + "/store/apps/details?id=" + info.packageId;
    FlurryId = BuildSettings::AnalyticsKey;
    IronSourceAppId = BuildSettings::AdsKey;
    AppsFlyerDevKey.clear();

    CampaignDeadlineSec = CampaignDeadline;
    CampaignBonus = 0;
    // FPS is a listed field, so its value has to be in place before Setup runs; changing the field
    // later does not by itself reach the screen.
    Screen::SetTargetFrameRate(FPS);
    // The size comes from the setting, not from a measurement of the screen.
    ScreenInches = senBaseInches;
    OnRelease();
}

// These switches are listed fields, so values given to them earlier last only until Setup.
// StartTimeTest is not among them and keeps its value, which the timing of the later set-ups
// needs.
void GlobalVariables::OnRelease() {
    IsOverrideGateDB = false;
    IsOverrideRWDB = false;
    IsOverrideRODB = false;
    IsUnlockAllLevel = false;
    ScreamCheckShowLog = false;
}

// Gives the live object, not a copy: SceneLoader adds the time played through it. The component
// must have been created first, because Instance() is null until then.
GlobalVariables& Settings() {
    return *Ref<GlobalVariables>(GlobalVariables::Instance());
}

}  // namespace VeskGame
