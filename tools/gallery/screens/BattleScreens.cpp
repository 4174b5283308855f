/*
 * Plays small hand-made levels up to a telling moment of a battle and leaves them there for the
 * picture. LevelPlayer enters a LevelSketch, whose fixed shapes stand in the level while its tray
 * holds the pieces to drop, and then drops or holds pieces at given spots. Where the moment would
 * pass, the time scale is set to zero.
 */
#include "gallery/GalleryScreen.h"
#include "play/shapes/ShapeKinds.h"
#include "runtime/scene/Time.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

const LevelSketch::Shape Platform{ShapeIds::Stone, {0, -4.5f}, {3.5f, 0.5f}};

const LevelSketch Bridge{.fixed = {{ShapeIds::Stone, {-2, -4}, {1, 0.8f}}, {"30200003", {2, -4}, {1.1f, 0.8f}}},
                         .tray = {{ShapeIds::Box, {0, -2.8f}, {3.2f, 0.4f}},
                                  {ShapeIds::Box, {-1.2f, -1.4f}},
                                  {"30100008", {1.2f, -1.4f}, {1.1f, 1}},
                                  {ShapeIds::Box, {0, 0}, {2.2f, 0.4f}},
                                  {"30100003", {0, 1.4f}, {1.2f, 1}}}};

/// One target to be held, and one that a piece covers without holding it.
const LevelSketch Targets{.fixed = {Platform, {ShapeIds::Target, {-1.5f, -3}}, {ShapeIds::Target, {1.7f, -3}}},
                          .tray = {{ShapeIds::Box, {-1.5f, -3}}, {"30100008", {1.7f, -3}}}};

// Fills the tray with twelve pieces of differing shape and size. The kinds start over when there
// are fewer than twelve, and there must be at least one, since the index is taken modulo their
// number.
LevelSketch Crowd() {
    LevelSketch level{.fixed = {Platform}};
    const auto kinds = ShapeKinds::All();
    for (int index = 0; index < 12; ++index) {
        // Widths cycle through 0.6, 1, 1.4 and 1.8 and heights through 0.5, 0.75 and 1. Four and
        // three share no factor, so all twelve pairs differ: index 7 gives 1.8 by 0.75.
        const Vec2 scale{0.6f + 0.4f * static_cast<float>(index % 4), 0.5f + 0.25f * static_cast<float>(index % 3)};
        level.tray.push_back({kinds[index % kinds.size()].monsterId, {0, 0}, scale, index == 9 ? 90.0f : 0});
    }
    return level;
}

}  // namespace

GALLERY_SCREEN(BattleHolding) {
    LevelPlayer player(game);
    player.EnterLevel(Bridge);
    player.DropAll({player.Solution()[0], player.Solution()[1]}, 8s);
    player.Hold({1.3f, 1});
}

GALLERY_SCREEN(BattleHint) {
    LevelPlayer player(game);
    player.EnterLevel(Bridge);
    game.Tap("Hint/Button");
    player.Drop(player.Solution()[0]);
}

GALLERY_SCREEN(BattleFullTray) {
    game.BootToMenu();
    LevelPlayer{game}.EnterLevel(Crowd());
}

GALLERY_SCREEN(BattleTrayOnTheRight) {
    // Set before the level is entered, and in place of the size and top inset that the command
    // line may have chosen.
    game.screenSize = {1080, 2400};
    game.topInset = 100;
    LevelPlayer{game}.EnterLevel(Bridge);
    game.Tap("ToRight");
}

GALLERY_SCREEN(BattleSplash) {
    LevelPlayer player(game);
    player.EnterLevel(Bridge);
    player.Drop({-2, -2});
    // Far to the right of both fixed shapes, which are centred at -2 and 2.
    player.Drop({4.4f, -4.9f});
    game.RunFor(0.3s);
}

GALLERY_SCREEN(BattleTargetHeldAndFree) {
    LevelPlayer player(game);
    player.EnterLevel(Targets);
    // The first piece goes almost exactly onto its target, the second 0.65 to the right of its own
    // at 1.7.
    player.DropAll({{-1.5f, -2.95f}, {2.35f, -2.95f}});
    game.RunFor(1s);
    // Freezes scaled time, so the 0.6 seconds that Render still runs don't carry the battle on.
    Time::SetScale(0);
}

GALLERY_SCREEN(BattleTargetEmpty) {
    LevelPlayer player(game);
    player.EnterLevel(Targets);
    player.DropAll({{-1.5f, -2.95f}, {2.3f, -2.95f}});
    player.AwaitOutcome();
    // Before the cover falls.
    Time::SetScale(0);
}

GALLERY_SCREEN(BattleMeteorites) {
    LevelPlayer player(game);
    player.EnterLevel(LevelSketch{.fixed = {Platform},
                                  .tray = {{ShapeIds::Egg, {0, -3.3f}, Vec2(0.7f)},
                                           {ShapeIds::Box, {-1.5f, -3}, {0.5f, 1}},
                                           {ShapeIds::Box, {1.5f, -3}, {0.5f, 1}},
                                           {"30100003", {0, -1.2f}, {2.6f, 0.8f}}},
                                  .meteoriteHard = 2});
    player.DropAll(player.Solution());
    game.RunFor(1.5s);
}

}  // namespace VeskGame
