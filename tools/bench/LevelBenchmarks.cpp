/*
 * Measures whole level frames, the bare Box2D work within such frames, and the move from one level
 * to the next. The first two start from the same pile of shapes and toss it at the same rhythm, so
 * the difference between them shows what the game adds to the physics. The frame benchmark also
 * reports how many shapes were awake and how many database queries were made.
 */
#include <list>

#include "bench/Timing.h"
#include "core/data/DBManager.h"
#include "core/data/sql/Connection.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/physics/Collider.h"
#include "runtime/physics/Solid.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

constexpr int ShapeCount = 20;
constexpr int Columns = 5;
// Makes 50 tosses at one every 24 frames.
constexpr int TimedFrames = 1200;

// The shapes are tossed up a little before they have rested long enough to fall asleep.
constexpr int FramesBetweenTosses = 24;
constexpr float TossSpeed = 1;

// The game's own strides, so that Box2D does the same work in both benchmarks.
constexpr int SubSteps = 4;
constexpr int VelocityIterations = 12;
constexpr int PositionIterations = 6;

/// Stacks the shapes on a floor. One more stays in the tray, so that the level does not end.
void PileUpShapes(Harness& game) {
    LevelPlayer player(game);
    player.EnterLevel(LevelSketch{.fixed = {{ShapeIds::Stone, {0, -3}, {4, 0.5f}}},
                                  .tray = {ShapeCount + 1, {ShapeIds::Box, {0, 0}, Vec2(0.4f)}}});
    for (int index = 0; index < ShapeCount; ++index) {
        // Shapes fall in rows of five, centred on x = 0. Index 7 gives column 0 of row 1 and is
        // dropped at (0, -1.15).
        const Vec2 cell(index % Columns - Columns / 2, index / Columns);
        player.Drop(Vec2(0, -2) + cell * Vec2(1.2f, 0.85f));
        game.RunFor(0.2s);
    }
    game.RunFor(1s);
}

std::vector<Body*> DroppedBodies() {
    std::vector<Body*> bodies;
    for (const auto& item : LevelPlayer::Battle().ModePlay->AddedItems) {
        bodies.push_back(item->Owner().GetComponent<Body>());
    }
    return bodies;
}

// The counts are running totals, so a caller compares two readings.
std::int64_t QueriesSoFar() {
    return SaveDB().QueryCount() + ProgressDB().QueryCount() + ConfigDB().QueryCount() + LevelsDB().QueryCount();
}

void LevelFrame(benchmark::State& state) {
    Harness game;
    PileUpShapes(game);
    const std::vector<Body*> bodies = DroppedBodies();
    const std::int64_t earlierQueries = QueriesSoFar();
    int frame = 0;
    double awake = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame++ % FramesBetweenTosses == 0) {
            for (Body* body : bodies) {
                body->SetVelocity({0, TossSpeed});
            }
        }
        RunDrawnFrame(game);
        // An ended level no longer does the work that is being measured, so the benchmark stops
        // instead of reporting its times.
        if (LevelPlayer::Battle().Attempt() != AttemptState::Open) {
            throw std::runtime_error("the level ended while its frames were timed");
        }
        awake += static_cast<double>(std::ranges::count(bodies, false, &Body::IsSleeping));
    }
    // The average number of awake shapes in a frame, whereas the queries below are a total for all
    // the timed frames.
    state.counters["awake"] = awake / frame;
    state.counters["queries"] = static_cast<double>(QueriesSoFar() - earlierQueries);
    RequireNoProblems(game);
}
BENCHMARK(LevelFrame)->Iterations(TimedFrames);

/// Gives a world the bodies that are on the stage.
std::list<Solid> CopyStageInto(b2World& world) {
    // Grouped by owner, so that an object with several colliders becomes one solid.
    std::map<Object*, std::vector<Collider*>> colliders;
    for (Collider* collider : Collider::AllLive()) {
        colliders[&collider->Owner()].push_back(collider);
    }
    std::list<Solid> solids;
    for (const auto& [object, own] : colliders) {
        Body* body = object->GetComponent<Body>();
        // Objects without a body, such as fixed ground, are copied too. Those whose body is not
        // simulated are left out.
        if (!body || body->IsSimulated()) {
            solids.emplace_back(world, Solid::Source{object, body, own});
        }
    }
    return solids;
}

void BarePhysicsStep(benchmark::State& state) {
    Harness game;
    PileUpShapes(game);
    b2World world({0, -Physics::Gravity});
    // The solids refer to the world, and being declared after it they are destroyed before it.
    const std::list<Solid> solids = CopyStageInto(world);
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (frame++ % FramesBetweenTosses == 0) {
            // This list holds the fixed bodies as well, but Box2D ignores a velocity set on a
            // static body.
            for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
                body->SetLinearVelocity({0, TossSpeed});
            }
        }
        for (int subStep = 0; subStep < SubSteps; ++subStep) {
            // The substeps together advance the world by one StepSeconds, so an iteration here
            // matches one frame of physics.
            world.Step(Physics::StepSeconds / SubSteps, VelocityIterations, PositionIterations);
        }
    }
}
BENCHMARK(BarePhysicsStep)->Iterations(TimedFrames);

/// From one level to the next, within the level scene.
void EnterLevel(benchmark::State& state) {
    Harness game;
    int num = 2;
    LevelPlayer(game).EnterLevel(num);
    BattleProxy& battle = LevelPlayer::Battle();
    // The number goes up before each entry. With the untimed-loop call that TimeShowing makes
    // first, the 21 moves enter levels 3 to 23.
    const auto enterNext = [&] {
        battle.CleanForNextLevel();
        battle.EnterLevel(battle.CurrGateType, battle.CurrChapterId, ++num);
    };
    TimeShowing(state, game, enterNext, [] {});
}
BENCHMARK(EnterLevel)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace VeskGame
