/*
 * Lays out shapes in bulk on a bare sky, to show how their kinds, stretches, skins, expressions
 * and roles look. Each screen first calls BootToBareSky, directly or through ShowStretches, then
 * adds its shapes and runs the game for a set time or number of frames. The rows of stretches and
 * skins come from ShapeKinds::All, so a new kind gets a row without a change here, and the rows
 * shrink once they outgrow their height.
 */
#include <array>

#include "core/data/DBManager.h"
#include "gallery/GalleryScreen.h"
#include "play/shapes/ShapeKinds.h"
#include "runtime/animation/BehaviourTree.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/Time.h"
#include "support/Shapes.h"

namespace VeskGame {
namespace {

// Skins are numbered from 0 and added to a base id, so 6 of them use the ids 40100001 to 40100006
// for faces and 40200001 to 40200006 for themes.
constexpr int SkinCount = 6;
/// The rows of kinds share the height that nine of them had.
constexpr float RowsHeight = 9;

/// The running game, with nothing on the screen but the sky.
void BootToBareSky(Harness& game) {
    game.BootToMenu();
    game.Find("LoginRoot").SetActive(false);
    // Only the panels present now are switched off. The root above them stays active, so that UI
    // added later, as by AddMonster, is not hidden with it.
    for (Object* panel : Camera::Ui()->Owner().Children()) {
        panel->SetActive(false);
    }
    game.AddToWorld("{at: [0, 0, 3], size: [11, 20], Sprite: {image: Body/Sky}}");
}

/// One row for each kind, monsters or stones, in several stretches.
void ShowStretches(Harness& game, std::string ShapeKind::*id, bool asHints = false) {
    BootToBareSky(game);
    // Pairs of a position within the row and a scale. The last two share x = 2.3 and stand one
    // above the other.
    const std::array<std::pair<Vec2, Vec2>, 6> places{{{{-4.3f, 0}, {1, 1}},
                                                       {{-2.65f, 0}, {0.5f, 0.5f}},
                                                       {{-1.7f, 0}, {0.25f, 1}},
                                                       {{-1.1f, 0}, {0.15f, 0.15f}},
                                                       {{2.3f, 0.78f}, {3, 0.2f}},
                                                       {{2.3f, -0.3f}, {2, 0.65f}}}};
    const auto kinds = ShapeKinds::All();
    // Up to nine kinds keep their full size; twelve would give 9 / 12 = 0.75.
    const float fit = std::min(1.0f, RowsHeight / static_cast<float>(kinds.size()));
    for (size_t row = 0; row < kinds.size(); ++row) {
        // The caller's member pointer picks which id of the kind is shown. The id must have a row
        // in the shape table, because the result of First is used at once.
        const std::string& shapeId = kinds[row].*id;
        const bool isRound =
            LevelsDB().Table<ClientROTableShape>().Where(&ClientROTableShape::Id, shapeId).First()->IsOnlyWidthBool();
        for (const auto& [position, scale] : places) {
            // Only heights shrink with the fit, so the columns stay in place. Nine rows run from
            // 8.4 down to 8.4 - 2.1 * 8 = -8.4.
            auto& shape = AddShape(shapeId, position * Vec2(1, fit) + Vec2(0, 8.4f - 2.1f * fit * row),
                                   (isRound ? Vec2(std::min(scale.x, scale.y)) : scale) * fit);
            if (asHints) {
                shape.TipMode();
            }
        }
    }
    game.RunFor(0.5s);
}

void AddMonster(Harness& game, Vec2 position, const std::string& parameters) {
    // Doubled braces come out as single ones, so the text reads {use: UI/Monster, at: [x, y],
    // with: {parameters}}.
    game.AddUi(fmt::format("{{use: UI/Monster, at: [{}, {}], with: {{{}}}}}", position.x, position.y, parameters));
}

}  // namespace

GALLERY_SCREEN(ShapesMonsters) {
    ShowStretches(game, &ShapeKind::monsterId);
}

GALLERY_SCREEN(ShapesStones) {
    ShowStretches(game, &ShapeKind::stoneId);
}

GALLERY_SCREEN(ShapesHints) {
    ShowStretches(game, &ShapeKind::monsterId, true);
}

GALLERY_SCREEN(ShapesSkins) {
    BootToBareSky(game);
    const auto kinds = ShapeKinds::All();
    // The same fit as in ShowStretches, in units of the UI: 176 for up to nine kinds, 132 for
    // twelve. Monsters are 8 smaller than the step, which leaves a gap between rows.
    const float step = std::min(176.0f, 176 * RowsHeight / static_cast<float>(kinds.size()));
    for (int skin = 0; skin < SkinCount; ++skin) {
        const std::string wears =
            fmt::format("theme: {}, face: {}, animation: Round", 40200001 + skin, 40100001 + skin);
        // Six columns run evenly from -445 to -445 + 178 * 5 = 445.
        const float x = -445 + 178.0f * skin;
        for (size_t row = 0; row < kinds.size(); ++row) {
            AddMonster(game, {x, 860 - step * row},
                       fmt::format("kind: {}, size: {}, {}", kinds[row].name, step - 8, wears));
        }
        // Below the columns, each skin also wears a wide bar, two to a line. Whole-number division
        // puts skins 0 and 1 at -690, 2 and 3 at -790, 4 and 5 at -890.
        AddMonster(game, {skin % 2 ? 265 : -265, -690 - skin / 2 * 100}, "size: [510, 70], " + wears);
    }
    game.RunFrames(2);
}

GALLERY_SCREEN(ShapesExpressions) {
    BootToBareSky(game);
    // Each animation goes with the second at which its pose is held.
    const std::array<std::pair<const char*, float>, 5> expressions{
        {{"Blink", 0.1f}, {"Glance", 0.4f}, {"Yawn", 0.8f}, {"Giggle", 0.3f}, {"Gasp", 0}}};
    for (int skin = 0; skin < SkinCount; ++skin) {
        Vec2 position{-4.3f, 7.8f - 3.1f * skin};
        for (const auto& [animation, time] : expressions) {
            // Every pose is shown twice, at full height and, 1.4 lower, squeezed to a quarter.
            for (const auto& [offset, height] : {std::pair{0.0f, 1.0f}, std::pair{-1.4f, 0.25f}}) {
                auto& shape = AddShape("30100001", position + Vec2(0, offset), {1, height});
                // The tree goes first, so that it does not choose over the animation set by hand
                // below.
                shape.Owner().GetComponent<BehaviourTree>()->Destroy();
                shape.Skeleton->SetSkin(std::to_string(40100001 + skin));
                shape.Skeleton->SetAnimation(animation);
                // The time belongs to the current animation, so it is set after SetAnimation. A
                // speed of 0 then holds the pose while the frame runs.
                shape.Skeleton->Current()->time = time;
                shape.Skeleton->speed = 0;
            }
            position.x += 2.15f;
        }
    }
    game.RunFrames();
}

GALLERY_SCREEN(ShapesRoles) {
    BootToBareSky(game);
    // Adds a shape with a dynamic body, and returns it so that the caller can still change it.
    const auto drop = [](const char* id, Vec2 position, Vec2 scale) -> WidgetShapeItem& {
        return AddShape(id, position, scale, TableConsts::BodyTypes::Dynamic);
    };
    for (const auto& [x, size] : {std::pair{-3.5f, 1.4f}, {-0.7f, 1.0f}, {1.5f, 0.6f}, {3.2f, 0.35f}}) {
        AddShape("30400001", {x, 7.8f}, Vec2(size));
        AddShape("30400002", {x, 4.9f}, Vec2(size));
        AddShape("30400006", {x, 2}, Vec2(size));
    }
    AddShape("30200001", {0, -3}, {5, 0.3f});
    AddShape("30400001", {-3, -1.9f}, Vec2(1.2f));
    drop("30100001", {-3, -1.85f}, Vec2(0.8f));
    drop("30100008", {3, -1.85f}, Vec2(0.8f));
    auto& numbered = drop("30100003", {0, -1.85f}, {1.2f, 0.8f});
    numbered.IsNumVisible = true;
    numbered.Refresh();
    AddShape("30200001", {0, -8.5f}, {5, 0.3f});
    game.RunFor(0.5s);

    // These join half a second later, so when time stops the first group has run for 1.15 s and
    // this one for 0.65 s, still on its way.
    AddShape("30400002", {4.1f, -1.2f}, Vec2(0.6f));
    drop("30100001", {-2.5f, -6.3f}, Vec2(0.8f));
    drop("30400006", {2.5f, -6}, Vec2(1));
    game.RunFor(0.65s);
    Time::SetScale(0);
}

}  // namespace VeskGame
