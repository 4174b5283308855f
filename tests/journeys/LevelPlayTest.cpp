/*
 * Plays levels through the game's own buttons, drops and frames, and checks what the player sees,
 * what the account gains or loses and what is saved. Most tests describe a small level as a
 * LevelSketch: fixed shapes, then the tray, whose positions are also the solution that
 * PlaySolution drops. The usual path is to enter the level, drop shapes, wait with AwaitOutcome
 * for a pass or a failure and, after a failure, wait with AwaitRestart for the fresh attempt.
 * Account and save are read anew at each check, so a check sees the state as it is at that moment.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/ui/UIController.h"
#include "play/levels/Layout.h"
#include "play/shapes/WidgetShapeItem.h"
#include "play/tutorial/TutorialProxy.h"
#include "play/windows/WidgetShapeList.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/graphics/ParticleSystem.h"
#include "runtime/system/Audio.h"
#include "runtime/ui/Label.h"
#include "support/FullDisk.h"
#include "support/Harness.h"
#include "support/Heard.h"
#include "support/Level.h"
#include "support/ScriptedAds.h"

namespace VeskGame {
namespace {

using GlobalConsts::BattleFailTypes;
using TableConsts::GateTypes;
using testing::ElementsAre;

constexpr auto Chapter = TableConsts::DefaultChapterIdNormal;
/// Just above the sea, beside the platform.
constexpr Vec2 OverTheSea{4.5f, -5.5f};

/// Its top lies at height -4.
const LevelSketch::Shape Platform{ShapeIds::Stone, {0, -4.5f}, {3, 0.5f}};
// Sizes are half extents. The first box reaches from -4, the platform's top, to -2, and the second
// stands on it from -2 to 0. Tests that read a saved height rely on these numbers.
const LevelSketch Tower{.fixed = {Platform}, .tray = {{ShapeIds::Box, {0, -3}}, {ShapeIds::Box, {0, -1}}}};
// The spike covers x 1.5 to 2.5. The box of the solution ends at x 0 and clears it, while one
// dropped at x 1 reaches to 2 and is hurt.
const LevelSketch Spiked{.fixed = {Platform, {ShapeIds::Spike, {2, -3.5f}, Vec2(0.5f)}},
                         .tray = {{ShapeIds::Box, {-1, -3}}}};
const LevelSketch Targeted{.fixed = {Platform, {ShapeIds::Target, {1.5f, -3}}}, .tray = {{ShapeIds::Box, {1.5f, -3}}}};

// The walls stand on the platform and end at -2.6, where the roof begins. The roof spans -2.7 to
// 2.7, just to the outer edges of the walls, and leaves 0.4 above the egg's top at -3. The order
// of the tray matters: tests take the egg as shape 0 and the roof as shape 3.
LevelSketch Shelter(int meteoriteHard) {
    return {.fixed = {Platform},
            .tray = {{ShapeIds::Egg, {0, -3.5f}, Vec2(0.5f)},
                     {ShapeIds::Box, {-2.4f, -3.3f}, {0.3f, 0.7f}},
                     {ShapeIds::Box, {2.4f, -3.3f}, {0.3f, 0.7f}},
                     {ShapeIds::Box, {0, -2.5f}, {2.7f, 0.1f}}},
            .meteoriteHard = meteoriteHard};
}

class LevelPlay : public Level {
protected:
    static ClientRWTableAccount Account() { return GetProxy<AccountProxy>()->Account().value(); }
    // Sketched levels are played as level 2 of the default chapter, so that is the row read here.
    // It has to exist already; a test that expects no row asks GetGateRW itself.
    static ClientRWTableGate Saved() { return Battle().GetGateRW(GateTypes::Normal, Chapter, 2).value(); }
    static ShapeParamDatas SavedSolution() { return Layout::Read(Saved().OrderCand).value(); }

    // Takes a pointer to the member, so one helper sets coins, hints or the count of losses.
    static void SetBalance(int ClientRWTableAccount::*balance, int amount) {
        MustWrite(
            GetProxy<AccountProxy>()->ChangeAccount([&](ClientRWTableAccount& account) { account.*balance = amount; }));
    }

    // The skip button appears only once a hint has been taken, hence the tap on the hint. 1000
    // coins are more than the 400 that a skip costs, so a skip that wrongly went through would
    // show in the balance.
    void EnterWithSkipAtHand(const LevelSketch& level) {
        EnterLevel(level);
        SetBalance(&ClientRWTableAccount::Coin, 1000);
        Tap("Hint/Button");
        RunFor(0.5s);
    }

    std::string TextOf(const std::string& path) { return Find(path).GetComponent<Label>()->Text(); }

    // Set up while the fixture is constructed, so the scripted ads are in place before any test
    // body boots the game.
    std::shared_ptr<ScriptedAds> ads = ScriptedAds::UseIn(*this);
};

TEST_F(LevelPlay, ANewPlayerWinsTheFirstLevelAndFindsTheSecondAfterARestart) {
    Boot();
    Tap("Dialog_GDPR/Ok");
    EXPECT_EQ(TextOf("Window_Battle/Level"), "1");
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_GoRate); });

    Restart();
    // Level 0 stands for the one the player has reached, which is 2 after the first win.
    EnterLevel(0);
    EXPECT_EQ(TextOf("Window_Battle/Level"), "2");
    EXPECT_EQ(Battle().GetWinStar(), 3);
    EXPECT_EQ(Account().WinCount, 1);
}

TEST_F(LevelPlay, AHighRatingIsSavedAndLeadsToTheStoreOnce) {
    Boot();
    Tap("Dialog_GDPR/Ok");
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    RunUntil([] { return IsPanelOpening(PanelId::Dialog_GoRate); });
    Tap("Dialog_GoRate/Star5");
    RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    EXPECT_THAT(openedUrls, ElementsAre(Settings().AppRateUrl));
    EXPECT_EQ(Account().IsRate, 1);

    // The second pass must go straight to the win window, without the rating dialog, and must open
    // no further address.
    Tap("Window_GameWin/Again");
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    EXPECT_FALSE(IsShown("Dialog_GoRate"));
    EXPECT_EQ(openedUrls.size(), 1u);
}

TEST_F(LevelPlay, StarsFollowTheTimeBetweenTheDropsAndOnlyAnEqualOrBetterPassIsSaved) {
    // The first two fields describe this pass, the last two what the save holds after it, which
    // may come from an earlier row.
    struct Pass {
        float pause;
        int stars;
        int savedStars;
        float savedTime;
    };
    // The rows build on each other's save, so their order matters. The 16 seconds earn one star
    // and leave the saved 2 stars and 9 seconds alone. The last row earns 3 stars again, and its 7
    // seconds replace the better 2, since an equal rating is saved too. Even the pass without
    // stars unlocks the next level.
    for (const Pass& pass :
         {Pass{21, 0, 0, 0}, {15, 1, 1, 15}, {9, 2, 2, 9}, {16, 1, 2, 9}, {2, 3, 3, 2}, {7, 3, 3, 7}}) {
        SCOPED_TRACE(pass.pause);
        EnterLevel(Tower);
        // This wait before the first drop must not count: the saved time is expected to equal the
        // pause between the two drops.
        RunFor(3s);
        ASSERT_EQ(PlaySolution(Seconds(pass.pause)), AttemptState::Passed);
        EXPECT_EQ(Battle().CurrStar, pass.stars);
        EXPECT_EQ(Saved().Star, pass.savedStars);
        EXPECT_NEAR(Saved().PassTime, pass.savedTime, 0.1f);
        EXPECT_TRUE(Battle().IsLevelUnlock(GateTypes::Normal, Chapter, 3));
    }
}

TEST_F(LevelPlay, ASolutionIsSavedWithoutTheNotchOfTheScreen) {
    topInset = 120;
    EnterLevel(Tower);
    // The inset of 120 lowers the field by 1.2 units, so the platform, sketched at -4.5, lies at
    // -5.7. The save must hold the sketched heights again, or the solution would be out of place
    // on a screen without a notch.
    EXPECT_NEAR(Battle().ModeFixed->AddedItems[0]->Owner().WorldPosition().y, -5.7f, 0.01f);
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    EXPECT_NEAR(SavedSolution().at(1)->Pos.y, -1, 0.01f);
    EXPECT_NEAR(Layout::Read(Saved().OrderFixed)->at(0)->Pos.y, -4.5f, 0.001f);
}

TEST_F(LevelPlay, EachFailureCostsOneLossAndRestartsTheLevel) {
    struct Failure {
        LevelSketch level;
        std::vector<Vec2> drops;
        BattleFailTypes type;
    };
    // The boxes at 4.5 and -4.5 miss the platform, which ends at 3, and both falls together must
    // count as one failure. In the second shelter the roof is set on the left wall alone, from
    // -5.1 to 0.3, which leaves part of the egg open to the shower. The last box lands 0.4 beside
    // its target.
    const std::vector<Failure> failures{
        {Tower, {{4.5f, 0}, {-4.5f, 0}}, BattleFailTypes::Fall},
        {Spiked, {{1, -2.9f}}, BattleFailTypes::HurtChainsaw},
        {Shelter(0), {{0, -2.3f}}, BattleFailTypes::HurtEgg},
        {Shelter(1), {{0, -3.4f}, {-2.4f, -3.2f}, {2.4f, -3.2f}, {-2.4f, -2.4f}}, BattleFailTypes::HurtEgg},
        {Targeted, {{1.1f, -2.9f}}, BattleFailTypes::LackPrey},
    };
    BootToMenu();
    // Losses add up over the loop and would bring an ad between the attempts; with none ready, the
    // restarts go on without one.
    ads->SetReady(false);
    int losses = 0;
    for (const Failure& failure : failures) {
        SCOPED_TRACE(losses);
        EnterLevel(failure.level);
        // Begins to listen after the level is entered and before the first drop, so it hears the
        // failures of this attempt alone.
        const Heard<BattleFailTypes> heard(AppActionId::BATTLE_PLAY_FAIL_WAIT);
        DropAll(failure.drops, 0.1s);
        ASSERT_EQ(AwaitOutcome(), AttemptState::Failed);
        AwaitRestart();
        EXPECT_THAT(heard.payloads, ElementsAre(failure.type));
        EXPECT_EQ(Account().FailCount, ++losses);
        EXPECT_EQ(Tray().Remaining(), std::ssize(failure.level.tray));
        EXPECT_FALSE(IsShown("CheckPass") || IsShown("Meteorites"));
    }
    EXPECT_EQ(PlaySolution(), AttemptState::Passed);
}

TEST_F(LevelPlay, EachFailureShowsItsCauseUntilTheCoverHasFallen) {
    const auto hasFoam = [this] { return Find("Splash/Foam").GetComponent<ParticleSystem>()->Count() > 0; };
    const auto winces = [this] { return IsShown("Normal/Hurt"); };
    // The egg is the first shape of its tray and the only one dropped in that case, so it is the
    // front item.
    const auto isCracked = [] {
        return Battle().ModePlay->AddedItems.front()->Owner().GetComponentInChildren<Skeleton>()->AnimationName() ==
               "02";
    };
    const auto isEmpty = [this] { return IsShown("Sight/Empty"); };
    struct Failure {
        LevelSketch level;
        std::vector<Vec2> drops;
        std::function<bool()> showsCause;
    };
    const std::vector<Failure> failures{
        {Tower, {OverTheSea}, hasFoam},
        {Spiked, {{1, -2.9f}}, winces},
        {Shelter(0), {{0, -2.3f}}, isCracked},
        {Targeted, {{1.1f, -2.9f}}, isEmpty},
    };
    BootToMenu();
    ads->SetReady(false);
    for (const Failure& failure : failures) {
        SCOPED_TRACE(&failure - failures.data());
        EnterLevel(failure.level);
        DropAll(failure.drops, 0.1s);
        ASSERT_EQ(AwaitOutcome(), AttemptState::Failed);
        // Checks at the last moment the cause can still be seen, when the cover is nearly opaque
        // but the level has not yet restarted.
        RunUntil([this] {
            const Object* cover = TryFind("Dialog_Cutscene/FadeIn");
            return cover && cover->alpha >= 0.9f;
        });
        EXPECT_TRUE(failure.showsCause());
        AwaitRestart();
        EXPECT_FALSE(isEmpty());
    }
}

TEST_F(LevelPlay, OnlyATargetThatIsNotHeldFlashesAsEmpty) {
    EnterLevel({.fixed = {Platform, {ShapeIds::Target, {-1.5f, -3}}, {ShapeIds::Target, {1.5f, -3}}},
                .tray = {{ShapeIds::Box, {-1.5f, -3}}, {ShapeIds::Box, {1.5f, -3}}}});
    // The listener is not removed here, so it shares ownership of the count instead of pointing to
    // a local variable.
    const auto denials = std::make_shared<int>(0);
    Audio::AddListener([denials](const std::string& group) { *denials += group == "Deny"; });
    const auto flashes = [](const Ref<WidgetShapeItem>& target) {
        return target->Owner().Find("Unstretched/Sight/Empty")->IsActive();
    };
    // The first box comes down right over its target, the second 0.6 to the right of the other
    // one. Item 0 of the fixed shapes is the platform, so the targets are items 1 and 2.
    DropAll({{-1.5f, -2.95f}, {2.1f, -2.95f}});
    RunFor(1s);
    const auto& targets = Battle().ModeFixed->AddedItems;
    EXPECT_FALSE(flashes(targets[1]) || flashes(targets[2]));
    ASSERT_EQ(AwaitOutcome(), AttemptState::Failed);
    RunFrames(2);
    EXPECT_FALSE(flashes(targets[1]));
    EXPECT_TRUE(flashes(targets[2]));
    EXPECT_EQ(*denials, 1);
}

TEST_F(LevelPlay, ACrackedEggNeverShowsItsTargetAsHeld) {
    EnterLevel(
        {.fixed = {Platform, {ShapeIds::Target, {1.5f, -3.5f}}}, .tray = {{ShapeIds::Egg, {1.5f, -3.5f}, Vec2(0.5f)}}});
    const WidgetShapeItem& target = *Battle().ModeFixed->AddedItems[1];
    Drop({1.5f, -1});
    ASSERT_EQ(AwaitOutcome(), AttemptState::Failed);
    const WidgetShapeItem& egg = *Battle().ModePlay->AddedItems.front();
    bool isEverHeld = false;
    // The condition also does the sampling: it looks at both marks whenever RunUntil asks, so a
    // mark that shows for a moment and vanishes is caught too.
    RunUntil([&] {
        isEverHeld |= target.Owner().Find("Unstretched/Sight/Held")->IsActive() || egg.Owner().Find("Held")->IsActive();
        const Object* cover = TryFind("Dialog_Cutscene/FadeIn");
        return cover && cover->alpha >= 0.9f;
    });
    EXPECT_FALSE(isEverHeld);
    EXPECT_TRUE(target.Owner().Find("Unstretched/Sight/Free")->IsActive());
    EXPECT_EQ(egg.Owner().GetComponentInChildren<Skeleton>()->AnimationName(), "02");
}

TEST_F(LevelPlay, WhatIsHeldAtTheWinStaysHeldUntilTheWinWindow) {
    EnterLevel(Targeted);
    const WidgetShapeItem& target = *Battle().ModeFixed->AddedItems[1];
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    const WidgetShapeItem& holder = *Battle().ModePlay->AddedItems.front();
    bool isEverLet = false;
    RunUntil([&] {
        isEverLet |=
            !target.Owner().Find("Unstretched/Sight/Held")->IsActive() || !holder.Owner().Find("Held")->IsActive();
        return IsPanelOpening(PanelId::Window_GameWin);
    });
    EXPECT_FALSE(isEverLet);
}

TEST_F(LevelPlay, TheQuitNoticeLeavesTheRibbonOfTheWinWindowInSight) {
    EnterLevel(Tower);
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    RunUntil([] { return IsPanelOpening(PanelId::Window_GameWin); });
    PressKey(Key::Back);
    RunFor(0.5s);
    // Heights grow upwards, so the notice's ribbon has to end below the lower edge of the win
    // window's ribbon.
    EXPECT_LT(Find("Dialog_Confirm/Ribbon").WorldBox().max.y, Find("Window_GameWin/Ribbon").WorldBox().min.y);
}

TEST_F(LevelPlay, AThinRoofKeepsOffEveryShowerUntilTheCountDownEnds) {
    // There are three showers; a hardness beyond them, such as 9, is expected to show the first.
    for (const int hard : {1, 2, 3, 9}) {
        SCOPED_TRACE(hard);
        EnterLevel(Shelter(hard));
        EXPECT_TRUE(IsShown("MeteoriteMark"));
        DropAll(Solution());
        RunFor(2.5s);
        EXPECT_TRUE(IsShown(fmt::format("Meteorites/Prefab_Meteorite{}", hard == 9 ? 1 : hard)));
        EXPECT_EQ(TextOf("CheckPass/Seconds"), "3");
        // After 4.9 seconds in all the attempt must still be open, so the roof has to hold through
        // the whole countdown and not just its start.
        RunFor(2.4s);
        EXPECT_EQ(Battle().Attempt(), AttemptState::Open);
        ASSERT_EQ(AwaitOutcome(), AttemptState::Passed);
        EXPECT_NEAR(SavedSolution().at(3)->Pos.y, Solution()[3].y, 0.001f) << "where it was released";
    }
}

TEST_F(LevelPlay, TheHeldShapeFollowsTheFingerWithinTheTouchAreaOnly) {
    EnterLevel(Tower);
    TapAt({0, 800});
    EXPECT_EQ(Tray().Remaining(), 2);

    Hold({-5, -6.5f});
    const Object& held = Battle().ModePlay->GhostItem->Owner();
    MoveTo({100, 200});
    RunFor(1s);
    // This point lies outside the touch area, as the tap above did, so the shape must stay where
    // {100, 200} put it.
    MoveTo({300, 800});
    Release();
    EXPECT_NEAR(glm::distance(held.WorldPosition(), Vec3(1, 5, 1)), 0, 0.001f);
    EXPECT_EQ(Tray().Remaining(), 1);

    Drop({-2, -2.9f});
    // Both boxes are out by now, so a tap inside the area has no shape left to place.
    TapAt({0, 0});
    EXPECT_EQ(Battle().ModePlay->AddedItems.size(), 2u);
}

TEST_F(LevelPlay, TwoFastShapesScreamAndAFallStartlesTheFish) {
    EnterLevel(Tower);
    const auto screams = std::make_shared<int>(0);
    Audio::AddListener([screams](const std::string& group) { *screams += group == "Sceam"; });
    Drop({4.5f, 6});
    RunFor(0.5s);
    EXPECT_EQ(*screams, 0);
    // One falling shape made no sound; the second joins while the first is still in the air.
    Drop({-4.5f, 6});
    AwaitOutcome();
    EXPECT_GT(*screams, 0);
    EXPECT_TRUE(IsShown("Surface/Splash"));
    const Skeleton& fish = *Find("Fish").GetComponent<Skeleton>();
    EXPECT_EQ(fish.AnimationName(), "02");
    AwaitRestart();
    EXPECT_EQ(fish.AnimationName(), "01");
}

TEST_F(LevelPlay, AHintIsPaidOnceOutlastsARestartAndOffersASkip) {
    EnterLevel(Tower);
    EXPECT_FALSE(IsShown("Skip") || IsShown("Tip_0_30100001"));
    Tap("Hint/Button");
    // The hint is already showing, so the second tap must not take another one from the count.
    Tap("Hint/Button");
    EXPECT_EQ(TextOf("Hint/Count/Label"), "2");
    Tap("Restart");
    AwaitRestart();
    EXPECT_TRUE(IsShown("Tip_0_30100001"));

    // A skip costs 400 coins. With 399 the attempt stays open even after the dialog is confirmed;
    // with 401 one coin is left, and the level is saved with 3 stars and a time of 0.
    SetBalance(&ClientRWTableAccount::Coin, 399);
    Tap("Skip");
    Tap("Dialog_Confirm/Ok");
    EXPECT_EQ(Battle().Attempt(), AttemptState::Open);

    SetBalance(&ClientRWTableAccount::Coin, 401);
    Tap("Skip");
    EXPECT_EQ(Account().Coin, 1);
    EXPECT_EQ(Saved().Star, 3);
    EXPECT_EQ(Saved().PassTime, 0);
}

TEST_F(LevelPlay, WithoutHintsOnlyAFinishedVideoShowsOneAndTheNextIsStored) {
    BootToMenu([] { SetBalance(&ClientRWTableAccount::Hint, 0); });
    EnterLevel(Tower);
    EXPECT_TRUE(IsShown("Hint/Ad"));
    Tap("Hint/Button");
    ads->Skip();
    RunFrames(2);
    EXPECT_FALSE(Battle().ModeTip->IsInTip);
    // The first finished video shows the hint at once and stores nothing. The second comes while
    // that hint is in use, so its reward goes to the account.
    for (const int stored : {0, 1}) {
        Tap("Hint/Button");
        ads->Finish();
        RunFrames(2);
        EXPECT_TRUE(Battle().ModeTip->IsInTip);
        EXPECT_EQ(Account().Hint, stored);
    }
}

TEST_F(LevelPlay, AnExtraChapterSpendsGoldHints) {
    ClientROTableGate gate = Tower.ToGate();
    gate.GateType = static_cast<int>(GateTypes::DLC);
    gate.ChapterId = "19100001";
    gate.Num = 1;
    EnterLevel(gate);
    const auto before = Account();
    EXPECT_FALSE(IsShown("Window_Battle/Hint"));
    Tap("GoldHint/Button");
    EXPECT_EQ(Account().GoldHint, before.GoldHint - 1);
    EXPECT_EQ(Account().Hint, before.Hint);
}

TEST_F(LevelPlay, LossesMakeTheHintGlowAndBringAnAdAfterWhichTheLevelRestartsEvenIfItFails) {
    EnterLevel(Tower);
    for (int loss = 1; loss <= 2; ++loss) {
        EXPECT_FALSE(IsShown("Hint/Glow"));
        Drop(OverTheSea);
        AwaitOutcome();
        AwaitRestart();
    }
    EXPECT_TRUE(IsShown("Hint/Glow"));

    // Restarting by hand counts as the third loss and brings the ad. The level must restart
    // although the ad fails, or the player would be stuck.
    Tap("Restart");
    RunFor(2s);
    ASSERT_TRUE(ads->IsShowing());
    ads->Fail();
    AwaitRestart();
    EXPECT_EQ(Account().FailCount, 3);
    Tap("Hint/Button");
    EXPECT_FALSE(IsShown("Hint/Glow"));
}

TEST_F(LevelPlay, TheTrayKeepsItsSideWithTheNextShapeOutermost) {
    const auto xOf = [this](const std::string& path) { return Find(path).WorldPosition().x; };
    LevelSketch level = Tower;
    level.tray[0].scale = {1.2f, 0.8f};
    level.tray[1] = {ShapeIds::Ball, {0, 0}, {0.7f, 1}};
    EnterLevel(level);
    // The label gives the scale times ten. A ball stays round and goes by its width, so {0.7, 1}
    // reads 7x7. Object names join the place in the tray and the shape's id.
    EXPECT_EQ(TextOf("0_30100001/Size"), "12x8");
    EXPECT_EQ(TextOf("1_30100002/Size"), "7x7");
    EXPECT_LT(xOf("0_30100001"), xOf("1_30100002"));
    Tap("ToRight");

    Restart();
    EnterLevel(level);
    EXPECT_GT(xOf("0_30100001"), xOf("1_30100002"));
    EXPECT_GT(xOf("1_30100002"), 0);
    EXPECT_LT(xOf("Hint"), 0);
}

TEST_F(LevelPlay, NeitherSkipNorRestartActsOnAnAttemptThatHasFailed) {
    for (const char* button : {"Skip", "Restart"}) {
        EnterWithSkipAtHand(Tower);
        // Reset in each round, so that the one loss expected below is this round's.
        SetBalance(&ClientRWTableAccount::FailCount, 0);
        Drop(OverTheSea);
        AwaitOutcome();
        Tap(button);
        AwaitRestart();
        RunFor(2s);
        EXPECT_EQ(Account().Coin, 1000);
        EXPECT_EQ(Account().FailCount, 1);
        EXPECT_EQ(Saved().Star, 0);
    }
}

TEST_F(LevelPlay, AFallDuringTheRestartFadeIsNoSecondLoss) {
    EnterLevel(Tower);
    const Heard<Ref<WidgetShapeItem>> falls(AppActionId::BATTLE_SHAPE_GROUND_COLLIDER);
    Drop({4.5f, -6.2f});
    Tap("Restart");
    // Makes sure that the shape had not yet touched the sea when the restart began. It does so
    // later, during the fade, and the one loss counted is that of the restart itself.
    EXPECT_TRUE(falls.payloads.empty());
    AwaitRestart();
    RunFor(2s);
    EXPECT_EQ(falls.payloads.size(), 1u);
    EXPECT_EQ(Account().FailCount, 1);
}

TEST_F(LevelPlay, AnEggThatBreaksAfterThePassChangesNothing) {
    EnterLevel(Tower);
    PlaySolution();
    const Heard<BattleFailTypes> failures(AppActionId::BATTLE_PLAY_FAIL_WAIT);
    // Sent by hand, so the test does not depend on an egg breaking at just the right moment.
    SendAction(AppActionId::BATLLE_HURT_CHANGED, BattleFailTypes::HurtEgg);
    EXPECT_TRUE(failures.payloads.empty());
    EXPECT_EQ(Battle().Attempt(), AttemptState::Passed);
}

TEST_F(LevelPlay, ALevelDoesNotPassWhileAShapeWincesFromASpike) {
    EnterLevel(Spiked);
    Drop(Solution()[0]);
    // Moves the box, dropped where it is unharmed, onto the spike. The pass is then asked for
    // directly and must be refused while the shape is hurt.
    Battle().ModePlay->DropItem->MoveToPos({1, -3, 1});
    RunFrames(2);
    Battle().PlaySucc(false);
    EXPECT_EQ(AwaitOutcome(), AttemptState::Failed);
    EXPECT_EQ(Account().WinCount, 0);
}

TEST_F(LevelPlay, SkippingAMeteoriteLevelEarlySavesWhereTheShapesAre) {
    EnterWithSkipAtHand(Shelter(1));
    Drop({1.5f, -3.4f});
    RunFor(1s);
    Tap("Skip");
    // The solution has the egg at x 0, so 1.5 shows that the save comes from the field. Shapes
    // still in the tray are left out.
    ASSERT_EQ(SavedSolution().size(), 1u);
    EXPECT_NEAR(SavedSolution()[0]->Pos.x, 1.5f, 0.05f);
}

TEST_F(LevelPlay, LeavingDuringTheFailDelayCountsTheLossAndLeavesNothingPending) {
    EnterLevel(Tower);
    Drop(OverTheSea);
    AwaitOutcome();
    Tap("Window_Battle/Back");
    // Outlasts the delay, so a restart still pending would have shown itself by now.
    RunFor(2s);
    EXPECT_TRUE(IsPanelOpening(PanelId::Window_Login));
    EXPECT_EQ(Account().FailCount, 1);
    EXPECT_EQ(GetProxy<TutorialProxy>()->TipFailCount, 0);
}

TEST_F(LevelPlay, ALevelThatCannotBePlayedGivesANoticeAndAWayBack) {
    const auto expectWayBack = [this](std::string_view error) {
        ExpectError(error);
        // The expected error has been seen; clearing it lets the next layout start with no
        // problems on record.
        problems.clear();
        Tap("Dialog_Confirm/Ok");
        RunUntil([] { return IsPanelOpening(PanelId::Window_Login); });
    };
    const std::string unknownShape = LevelSketch{.tray = {{"39999999"}}}.ToGate().OrderCand;
    const std::string flatShape = LevelSketch{.tray = {{ShapeIds::Box, {0, 0}, {1, 0}}}}.ToGate().OrderCand;
    // In turn: text that cannot be parsed, a level without shapes, a shape id that does not exist,
    // and a box with no height.
    for (const std::string& layout : {std::string("[{"), std::string("[]"), unknownShape, flatShape}) {
        SCOPED_TRACE(layout);
        ClientROTableGate gate = Tower.ToGate();
        gate.OrderCand = layout;
        EnterLevel(gate);
        expectWayBack("cannot be played");
    }
    EnterLevel(999);
    expectWayBack("进入关卡为空错误！gateType=Normal chapterId=19000001 999");
}

TEST_F(LevelPlay, ALevelEnteredOnAFullDiskIsPlayableAndSavedOnceThereIsRoom) {
    InstallLevel(Tower.ToGate());
    {
        // The disk is full only within these braces, while the level is entered. That leaves no
        // saved row, and the pass below has to create it.
        const FullDisk full;
        EnterLevel(2);
    }
    problems.clear();
    EXPECT_FALSE(Battle().GetGateRW(GateTypes::Normal, Chapter, 2));
    ASSERT_EQ(PlaySolution(), AttemptState::Passed);
    EXPECT_EQ(Saved().Star, 3);
}

}  // namespace
}  // namespace VeskGame
