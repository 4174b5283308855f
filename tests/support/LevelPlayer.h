#pragma once

#include <string>
#include <vector>

#include "play/levels/BattleProxy.h"
#include "support/Harness.h"

namespace VeskGame {

/// The shapes that tests build levels from.
namespace ShapeIds {

inline constexpr const char* Box = "30100001";
inline constexpr const char* Ball = "30100002";
inline constexpr const char* Stone = "30200001";
inline constexpr const char* Target = GlobalConsts::Battle_Shape_ID_Target;
inline constexpr const char* Spike = "30400002";
inline constexpr const char* Egg = GlobalConsts::Battle_Shape_ID_Egg;

}  // namespace ShapeIds

/// A level in a few lines.
struct LevelSketch {
    struct Shape {
        std::string id;
        Vec2 at{0};
        /// At 1 a shape is two units across.
        Vec2 scale{1};
        float angle = 0;
    };

    /// As a level of the normal chapter.
    ClientROTableGate ToGate() const;

    std::vector<Shape> fixed;
    /// In the order of dropping, where the hint shows them.
    std::vector<Shape> tray;
    int passTime = 20;
    int meteoriteHard = 0;
    /// Not the first, which has the tutorial and the request for a rating.
    int num = 2;
};

/// Plays levels in the game that a harness runs. Points are world units, as a layout has them.
class LevelPlayer {
public:
    explicit LevelPlayer(Harness& game) : game(game) {}

    /// Boots the game to its menu unless it runs, and goes straight to the level; 0 is the chapter's default one.
    void EnterLevel(int num, const std::string& chapterId = TableConsts::DefaultChapterIdNormal);
    void EnterLevel(const ClientROTableGate& gate);
    void EnterLevel(const LevelSketch& sketch) { EnterLevel(sketch.ToGate()); }
    /// Puts a level into the level database in place of the one with its number, until the game starts again.
    void InstallLevel(const ClientROTableGate& gate);

    /// Presses so that the next shape appears at the point. Throws when none does.
    void Hold(Vec2 point);
    void Drop(Vec2 point);
    /// Where each shape is released to follow the hint: just above its copy.
    std::vector<Vec2> Solution() const;
    /// Drops a shape at each point, a pause apart, for as long as the attempt lasts.
    void DropAll(const std::vector<Vec2>& points, Harness::Seconds pause = 1s);
    AttemptState AwaitOutcome();
    AttemptState PlaySolution(Harness::Seconds pause = 1s);
    /// Runs until a new attempt takes presses.
    void AwaitRestart();

    static BattleProxy& Battle();
    WidgetShapeList& Tray() const;

private:
    void BootUnlessRunning();

    Harness& game;
};

}  // namespace VeskGame
