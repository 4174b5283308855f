/*
 * Drops, stretches and dresses the game's shapes in a running world and checks drawing, collision,
 * sound and rules together. A stone floor lies under each test, and a monster at scale 1 rests on
 * it with its centre at y = 1, which several checks rely on. A test places its shapes, runs time,
 * and then reads positions, visible parts, recorded sounds or hurt events.
 */
#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "economy/items/SkinProxy.h"
#include "economy/items/WareHouseProxy.h"
#include "play/shapes/ShapeKinds.h"
#include "play/shapes/WidgetEggEfx.h"
#include "play/shapes/WidgetHunterTarget.h"
#include "runtime/animation/BehaviourTree.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/graphics/ContourPaint.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Physics.h"
#include "runtime/system/Audio.h"
#include "support/Game.h"
#include "support/Heard.h"
#include "support/Shapes.h"

namespace VeskGame {
namespace {

using GlobalConsts::BattleFailTypes;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Box = "30100001";
constexpr const char* Ball = "30100002";
constexpr const char* Stone = "30200001";
constexpr const char* Target = "30400001";
constexpr const char* SpikeBall = "30400002";
constexpr const char* Egg = "30400006";

/// Shapes above a stone floor whose top lies at y = 0.
class Shapes : public Game {
protected:
    void SetUp() override {
        BootToMenu();
        // Scale 1 is two units high, so a centre at -1 puts the top at 0; the floor reaches from x
        // = -20 to 20.
        AddShape(Stone, {0, -1}, {20, 1});
        Audio::AddListener([this](const std::string& sound) { sounds.push_back(sound); });
    }

    static WidgetShapeItem& Drop(const std::string& id, Vec2 position, Vec2 scale = Vec2(1)) {
        return AddShape(id, position, scale, TableConsts::BodyTypes::Dynamic);
    }

    static bool Shows(const WidgetShapeItem& shape, const char* path) {
        return shape.Owner().Find(path)->IsActiveInHierarchy();
    }

    auto Played(const char* sound) const { return std::ranges::count(sounds, sound); }

    std::vector<std::string> sounds;
};

/// Probes a little inside and a little outside of the middle of every drawn edge that is no part of a rounded corner.
void ExpectColliderUnderDrawing(Object& object) {
    constexpr float Tolerance = 2;
    auto& contour = *object.GetComponent<Contour>();
    const Polygon& drawn = contour.Stretched().outline;
    const auto isSolid = [&](Vec2 pixel) { return !Physics::CollidersAt(contour.ToWorld() * pixel).empty(); };
    for (int edge = 0; edge < drawn.Count(); ++edge) {
        const Vec2 along = drawn.Corner(edge + 1) - drawn.Corner(edge);
        const Vec2 middle = drawn.Corner(edge) + along / 2.0f;
        // Turns the edge left by a quarter, (1, 0) to (0, 1), which points inside when the corners
        // run counter-clockwise. An edge of no length gives NaN here, but the length test below
        // passes over it.
        const Vec2 inwards = glm::normalize(Vec2(-along.y, along.x)) * Tolerance;
        if (glm::length(along) > 8) {
            EXPECT_TRUE(isSolid(middle + inwards)) << "edge " << edge;
            EXPECT_FALSE(isSolid(middle - inwards)) << "edge " << edge;
        }
    }
}

TEST_F(Shapes, EveryKindIsDrawnOnItsColliderWithAnUnstretchedFaceInside) {
    for (const auto& row : LevelsDB().Table<ClientROTableShape>().All()) {
        for (const Vec2 scale : {Vec2(1), Vec2(3, 0.2f), Vec2(0.3f, 2)}) {
            SCOPED_TRACE(fmt::format("{} at {} x {}", row.Id, scale.x, scale.y));
            WidgetShapeItem& shape = AddShape(row.Id, {0, 6}, scale);
            shape.Owner().angle = 30;
            RunFrames();

            EXPECT_EQ(shape.shapeId, row.Id);
            // Some kinds take their width for both sides: (3, 0.2) becomes (3, 3).
            EXPECT_EQ(shape.Owner().scale, row.IsOnlyWidthBool() ? Vec2(scale.x) : scale);
            ExpectColliderUnderDrawing(shape.Owner());
            const Affine face = shape.Owner().Find("Face")->WorldTransform();
            EXPECT_NEAR(face.Scale().x, face.Scale().y, 1e-4);
            // The middle of the face must lie in the shape's own collider and in no other; the
            // shape stands clear of the floor and is destroyed before the next.
            EXPECT_THAT(Physics::CollidersAt(face.origin), testing::SizeIs(1));
            shape.Owner().Destroy();
        }
    }
}

TEST_F(Shapes, EveryMonsterComesToRestWithItsOutlineOnTheFloor) {
    std::vector<WidgetShapeItem*> monsters;
    const auto kinds = ShapeKinds::All();
    // Nine kinds stand 4 apart and twelve stand 3 apart, so the last one starts left of x = 20 and
    // the row keeps to the floor.
    const float step = std::min(4.0f, 36.0f / static_cast<float>(kinds.size()));
    for (size_t kind = 0; kind < kinds.size(); ++kind) {
        monsters.push_back(&Drop(kinds[kind].monsterId, {-16 + step * static_cast<float>(kind), 1.5f}));
    }
    monsters[1]->RB2D->SetVelocity({0.5f, 0});
    EXPECT_FALSE(monsters[0]->IsInStatic());

    RunFor(7s);

    for (const WidgetShapeItem* monster : monsters) {
        EXPECT_TRUE(monster->IsInStatic()) << monster->shapeId;
        EXPECT_NEAR(monster->Owner().position.y, 1, 0.01) << monster->shapeId;
    }
}

TEST_F(Shapes, TheBodyPictureStaysOneOutlineSmallerAtAnySizeAndAngle) {
    WidgetShapeItem& shape = AddShape(Box, {0, 5});
    // Nothing of the tiny first size may linger in the second.
    for (const Vec2 scale : {Vec2(0.04f), Vec2(3, 0.2f)}) {
        shape.SaveControlParam({.Angle = 40, .Width = scale.x, .Height = scale.y});
    }
    shape.FitOutline();
    EXPECT_EQ(shape.Owner().angle, 40);

    // World bounds are upright, so the shape has to be turned straight before it is measured.
    // Scale (3, 0.2) makes it 6 by 0.4, and an outline of 0.05 on each side leaves 5.9 by 0.3.
    shape.Owner().angle = 0;
    EXPECT_NEAR(shape.ActivedColor->WorldBounds().Size().x, 5.9, 1e-4);
    EXPECT_NEAR(shape.ActivedColor->WorldBounds().Size().y, 0.3, 1e-4);
}

TEST_F(Shapes, ASnapshotIsRestoredIntoTheSharedRecord) {
    WidgetShapeItem& shape = AddShape(Box, {0, 5});
    const auto record = shape.ParamData;
    // No snapshot exists yet, so this must leave the record as it is.
    shape.RestorePreSavePosParam();
    shape.MoveToPos({2, 3, 1});
    shape.Owner().angle = 15;
    shape.PreSavePosParam();
    // Taking a snapshot does not write to the record, which still has the place from the start.
    EXPECT_EQ(record->Pos, Vec3(0, 5, 1));

    shape.MoveToPos({9, 9, 1});
    // Writes (9, 9) into the record, which the restore then has to replace with the snapshot's
    // place and angle.
    shape.SavePosParam();
    shape.RestorePreSavePosParam();

    EXPECT_EQ(record->Pos, Vec3(2, 3, 1));
    EXPECT_EQ(record->Rotate, 15);
}

TEST_F(Shapes, HintCopiesStopNothingAndHaveNoLifeOfTheirOwn) {
    WidgetShapeItem& battleHint = AddShape(Box, {0, 1});
    battleHint.TipMode();
    WidgetShapeItem& editorHint = AddShape(Box, {0, 3});
    editorHint.IsTipInEditor = true;
    editorHint.Refresh();
    // Would land on a hint if one were solid; it has to fall through both to the floor.
    const WidgetShapeItem& falling = Drop(Ball, {0, 5.5f});

    RunFor(2s);

    EXPECT_NEAR(falling.Owner().position.y, 1, 0.01);
    // The battle hint goes to depth 2, behind pieces at depth 1.
    EXPECT_EQ(battleHint.Owner().position, Vec3(0, 1, 2));
    EXPECT_TRUE(Shows(battleHint, "Hint") && !Shows(battleHint, "Normal") && !Shows(battleHint, "Face"));
    EXPECT_TRUE(!Shows(editorHint, "Hint") && Shows(editorHint, "Normal"));
    for (const WidgetShapeItem* hint : {&battleHint, &editorHint}) {
        EXPECT_EQ(hint->Owner().name, "Tip_0_30100001");
        EXPECT_EQ(hint->Owner().GetComponent<BehaviourTree>(), nullptr);
    }
}

TEST_F(Shapes, AMonsterGaspsOnceWhileItFallsAndThenIdlesAndOnlyOneWithAVoiceIsHeard) {
    WidgetShapeItem& loud = Drop(Box, {0, 6});
    loud.IsEnableMonsterSound = true;
    RunFor(0.4s);
    Drop(Box, {5, 6});
    RunFor(0.4s);
    EXPECT_EQ(loud.Skeleton->AnimationName(), "Gasp");

    std::set<std::string> expressions;
    RunUntil([&] { return loud.Skeleton->AnimationName() != "Gasp"; });
    // The insert reports true just for a name not seen before, so this ends at the second
    // different expression after the gasp.
    RunUntil([&] { return expressions.insert(loud.Skeleton->AnimationName()).second && expressions.size() == 2; }, 90s);

    EXPECT_TRUE(loud.IsInStatic());
    EXPECT_FALSE(expressions.contains("Gasp"));
    // The second box falls as well, but only the first has its sound switched on.
    EXPECT_EQ(Played("Gasp"), 1);
}

TEST_F(Shapes, DustPuffsOnceBetweenTheCornersOfAFlatLanding) {
    WidgetShapeItem& plank = Drop(Box, {3, 1}, {2, 0.2f});
    const auto puff = [&] { return TryFind(plank.Owner().name + "/Landing"); };
    RunUntil([&] { return puff() != nullptr; });
    // The plank spans x = 1 to 5, so the middle between its lower corners is 3.
    EXPECT_NEAR(puff()->WorldPosition().x, 3, 0.01);
    // The plank's stretch of 2 by 0.2 must not reach the puff.
    EXPECT_NEAR(puff()->WorldTransform().Scale().y, puff()->WorldTransform().Scale().x, 1e-4);

    plank.RB2D->SetVelocity({0, 4});
    RunFor(1.1s);

    EXPECT_EQ(puff(), nullptr);
    EXPECT_EQ(Played("Thud"), 1);
    EXPECT_EQ(Played("Spark"), 2);
}

TEST_F(Shapes, ATargetIsHeldAfterHalfASecondNearItsCentreAndLostOnLeaving) {
    // The two targets lie 0.29 and 0.31 from the centres of their boxes, just on either side of
    // the limit.
    const WidgetShapeItem& held = AddShape(Target, {0.29f, 1});
    const WidgetShapeItem& missed = AddShape(Target, {6.31f, 1});
    WidgetShapeItem& near = Drop(Box, {0, 1});
    const auto& holder = *near.Owner().GetComponent<WidgetHunterTarget>();
    const auto& misser = *Drop(Box, {6, 1}).Owner().GetComponent<WidgetHunterTarget>();

    RunFor(0.45s);
    EXPECT_FALSE(holder.IsGotPrey || Shows(held, "Unstretched/Sight/Held"));
    EXPECT_EQ(Played("Catch"), 0);
    RunFor(2s);
    EXPECT_TRUE(holder.IsGotPrey && Shows(near, "Held"));
    EXPECT_TRUE(Shows(held, "Unstretched/Sight/Held") && Shows(held, "Normal/Glow"));
    EXPECT_EQ(Played("Catch"), 1);
    // GotPrey is set by a target in reach, IsGotPrey only by one that is held; this box stays at
    // the first stage.
    EXPECT_TRUE(misser.GotPrey && !misser.IsGotPrey);
    EXPECT_TRUE(Shows(missed, "Unstretched/Sight/Free") && !Shows(missed, "Unstretched/Sight/Held"));

    near.MoveToPos({-5, 1, 1});
    RunFrames(3);
    EXPECT_FALSE(holder.GotPrey || holder.IsGotPrey || Shows(near, "Held"));
    EXPECT_FALSE(Shows(held, "Unstretched/Sight/Held") || Shows(held, "Normal/Glow"));
}

TEST_F(Shapes, ATargetGoesOutWhenItsHolderIsRemovedAndItsSightIsInFrontOfThePieceInTheHand) {
    const WidgetShapeItem& target = AddShape(Target, {0, 1});
    WidgetShapeItem& holder = Drop(Box, {0, 1});
    RunFor(1s);
    ASSERT_TRUE(Shows(target, "Unstretched/Sight/Held"));

    // A destroyed holder does not move away from the target, so its removal alone has to free it.
    holder.Owner().Destroy();
    RunFrames(2);
    EXPECT_FALSE(Shows(target, "Unstretched/Sight/Held"));
    // A piece in the hand stands at depth 0; a smaller depth is in front.
    EXPECT_LT(target.Owner().Find("Unstretched/Sight")->WorldPosition().z, 0);
}

TEST_F(Shapes, ASpikeHurtsOnceWhenTheWinceIsOverAndStopsNobody) {
    Heard<BattleFailTypes> hurts(AppActionId::BATLLE_HURT_CHANGED);
    AddShape(SpikeBall, {0, 3}, Vec2(0.5f));
    // The box falls through both spikes, and still only one hurt has to come out.
    AddShape(SpikeBall, {0, 1}, Vec2(0.5f));
    const WidgetShapeItem& victim = Drop(Box, {0, 5});

    RunUntil([&] { return Shows(victim, "Normal/Hurt"); });
    EXPECT_THAT(hurts.payloads, IsEmpty());
    RunFor(3s);

    EXPECT_THAT(hurts.payloads, ElementsAre(BattleFailTypes::HurtChainsaw));
    // Resting at y = 1, where the lower spike stands, shows that spikes do not block.
    EXPECT_NEAR(victim.Owner().position.y, 1, 0.01);
}

TEST_F(Shapes, AShapeThatWincesFromASpikeHoldsNoTarget) {
    const WidgetShapeItem& target = AddShape(Target, {0, 1});
    // The box reaches to x = 1 and so touches this spike while its centre is right on the target,
    // which would otherwise be held.
    AddShape(SpikeBall, {0.9f, 1}, Vec2(0.5f));
    const WidgetShapeItem& victim = Drop(Box, {0, 1});
    RunFor(1s);
    EXPECT_TRUE(Shows(victim, "Normal/Hurt"));
    EXPECT_FALSE(Shows(target, "Unstretched/Sight/Held") || Shows(victim, "Held"));
    EXPECT_TRUE(Shows(target, "Unstretched/Sight/Free"));
}

TEST_F(Shapes, AnEggOfAnySizeSurvivesAShortFallAndBreaksOnceFromALongerOne) {
    Heard<BattleFailTypes> hurts(AppActionId::BATLLE_HURT_CHANGED);
    // The height is half the egg plus the drop: 0.7 for both sizes here and 1.1 below. What counts
    // is the distance fallen, not the height of the centre.
    Drop(Egg, {-4, 0.5f + 0.7f}, Vec2(0.5f));
    Drop(Egg, {-8, 1.5f + 0.7f}, Vec2(1.5f));
    RunFor(2s);
    EXPECT_THAT(hurts.payloads, IsEmpty());

    Object& egg = Drop(Egg, {4, 0.5f + 1.1f}, Vec2(0.5f)).Owner();
    RunUntil([&] { return IsShown("Shards"); });
    EXPECT_NEAR(Find("Shards").WorldPosition().y, 0, 0.1);
    // The egg is already broken, so this second call must not report another hurt.
    egg.GetComponent<WidgetEggEfx>()->Break({});
    RunFor(1s);

    EXPECT_THAT(hurts.payloads, ElementsAre(BattleFailTypes::HurtEgg));
    EXPECT_EQ(egg.GetComponentInChildren<Skeleton>()->AnimationName(), "02");
    EXPECT_FALSE(IsShown("Shards"));
}

TEST_F(Shapes, EveryKindHasItsMonsterItsStoneAndATileInEveryTheme) {
    const std::vector<ShapeKind> kinds = ShapeKinds::All();
    ASSERT_GE(kinds.size(), 9u);
    EXPECT_EQ(kinds.front().name, "Box");
    EXPECT_EQ(kinds.front().stoneId, Stone);
    EXPECT_THAT(ShapeKinds::MissingTiles(kinds), IsEmpty());

    // A made-up kind that no theme draws, so each theme on sale gives one message.
    const std::vector<ShapeKind> withAStar{{"Star", "30100010", "30200010"}};
    const auto faults = ShapeKinds::MissingTiles(withAStar);
    EXPECT_EQ(faults.size(), GetProxy<SkinProxy>()->GetShopSkins(TableConsts::SkinTypes::Theme).size());
    EXPECT_THAT(faults, testing::Each(testing::HasSubstr("no tile Star")));
}

TEST_F(Shapes, EverySkinOnSaleDressesEveryMonster) {
    for (const auto type : {TableConsts::SkinTypes::Face, TableConsts::SkinTypes::Theme}) {
        for (const ClientROTableShop& skin : GetProxy<SkinProxy>()->GetShopSkins(type)) {
            auto& wareHouse = *GetProxy<WareHouseProxy>();
            MustWrite(GetProxy<AccountProxy>()->AddItem(skin, {}));
            // The skin has to be put on before the monsters that should wear it are added.
            ASSERT_TRUE(wareHouse.EquipItem(wareHouse.GetSkin(skin.ItemId)));
            for (const ShapeKind& kind : ShapeKinds::All()) {
                const WidgetShapeItem& monster = AddShape(kind.monsterId, {0, 5});
                const ImagePtr tile =
                    monster.Owner().Find("Normal/Theme")->GetComponentInChildren<ContourPaint>()->image;
                ASSERT_TRUE(tile) << skin.ItemId << " on " << kind.name;
                // A theme shows in the tile's name and a face in the skeleton's skin, so the
                // joined text serves both types.
                EXPECT_THAT(tile->name + monster.Skeleton->SkinName(), testing::HasSubstr(skin.ItemId));
            }
        }
    }
}

}  // namespace
}  // namespace VeskGame
