/*
 * Runs tweening effects for set spans of time in an empty scene and compares labels, bars and
 * icons with the values due at that moment. An effect is begun, frames are run, then the widget is
 * read. Beginning again on the same widget shows how a running effect takes up a new request.
 */
#include "core/ui/effects/ResourcesMove.h"
#include "core/ui/effects/TweenNumber.h"
#include "core/ui/effects/TweenProgressBar.h"
#include "core/ui/effects/WidgetCachedPool.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

using Effects = EmptyScene;

TEST_F(Effects, ACountIsTruncatedAndTakesNewNumbersWithoutRestarting) {
    // A sixteenth of a second is exact in binary. Four frames are 0.25 s, so the count stands at
    // 12.5 and shows 12; the fifth frame of the same clock gives 5/16 of 16000, which is 5000.
    frameSeconds = 0.0625f;
    Label& label = *AddUi("{Label: {}}").GetComponent<Label>();
    TweenNumber::Begin(label, 10, 20, false, true, 1);
    RunFrames(4);
    EXPECT_EQ(label.Text(), "12");

    TweenNumber::Begin(label, 0, 16000, true, true, 1);
    RunFrames();
    EXPECT_EQ(label.Text(), "5,000");
    EXPECT_TRUE(TweenNumber::isPlaySound());
    RunFor(1s);
    EXPECT_EQ(label.Text(), "16,000");
    EXPECT_FALSE(TweenNumber::isPlaySound());
}

TEST_F(Effects, ABarWrapsPastFullAndKeepsItsSpeedWhenMoreIsAdded) {
    ProgressBar& bar = *AddUi("{use: UI/Bar, with: {value: 0.8}}").GetComponent<ProgressBar>();
    TweenProgressBar::Begin(bar, 0.5f, 1);
    RunFor(1s);
    EXPECT_NEAR(bar.Value(), 0.3f, 1e-5f);

    bar.SetValue(0);
    TweenProgressBar::Begin(bar, 1, 1);
    RunFor(0.5s);
    // Half of the first unit is still to come when another is added. At the old speed 0.75 is
    // reached after 0.25 s more; spreading the remaining 1.5 over a second would give 0.875.
    TweenProgressBar::Begin(bar.Owner(), 1, 1);
    RunFor(0.25s);
    EXPECT_NEAR(bar.Value(), 0.75f, 0.04f);
    RunFor(2s);
    EXPECT_EQ(bar.Value(), 1);
}

TEST_F(Effects, IconsPullBackFlyInTurnToAPointOfTheWorldAndVanish) {
    // The parent is shifted and scaled so that a target mistaken for a local position would miss.
    const Ref<Object> flight = AddUi(R"(
        at: [100, 0]
        scale: 2
        ResourcesMove: {}
        children: [{name: First, Sprite: {}}, {name: Second, Sprite: {}}])");
    flight->GetComponent<ResourcesMove>()->StartMove("Icon/coin", {500, 800});
    // The target lies above, so a negative height means the icon first draws back.
    RunFor(0.3s);
    EXPECT_LT(Find("First").WorldPosition().y, 0);
    RunFor(0.6s);
    EXPECT_GT(Find("First").WorldPosition().y, Find("Second").WorldPosition().y);
    RunFor(0.9s);
    EXPECT_EQ(Find("Second").WorldPosition(), Vec3(500, 800, 0));
    EXPECT_EQ(Find("Second").GetComponent<Sprite>()->SpriteName(), "Icon/coin");
    RunFor(0.3s);
    EXPECT_FALSE(flight);
}

TEST_F(Effects, AFullPoolTakesItsOldestAndAnIdleOneItsFirst) {
    auto* pool = AddToWorld(R"(
        WidgetCachedPool: {goItemTemp: Spark, maxItem: 3}
        children: [{name: Spark, WidgetRecyclable: {}}])")
                     .GetComponent<WidgetCachedPool>();
    const auto shownPlaces = [this] {
        std::vector<float> places;
        for (const Object* item : Find("CachedPool").Children()) {
            places.push_back(item->IsActive() ? item->position.x : 0);
        }
        return places;
    };

    for (const float x : {1, 2, 3, 4, 5}) {
        pool->RunItem({x, 0}, 0);
        RunFor(0.1s);
    }
    // Three items take 1, 2 and 3; then 4 replaces 1 and 5 replaces 2, the oldest each time.
    EXPECT_THAT(shownPlaces(), testing::ElementsAre(4, 5, 3));
    RunFor(2.1s);
    pool->RunItem({6, 0}, 0);
    EXPECT_THAT(shownPlaces(), testing::ElementsAre(6, 0, 0));
}

}  // namespace
}  // namespace VeskGame
