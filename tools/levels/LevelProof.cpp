/*
 * Plays a level repeatedly in a real game and collects what goes wrong as sentences. Run guards
 * Prove, which enters the level, takes the solution of its hint and hands variations of it to
 * Wins. While an attempt runs, OnGrounded and OnFail store what the game announces; after a loss,
 * Wins has Explain turn that and the field into the text in loss. The hint is tried first, because
 * the picture shows that attempt and the calm and shaky ones are made only if it wins.
 */
#include "levels/LevelProof.h"

#include <algorithm>

#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "play/shapes/WidgetHunterSpike.h"
#include "runtime/base/Random.h"
#include "runtime/graphics/Camera.h"
#include "runtime/physics/Collider.h"

namespace VeskGame {
namespace {

using GlobalConsts::BattleFailTypes;

/// Between the sides of the screen, the sea and the tray.
constexpr Rect UsableArea{{-5.4f, -7.4f}, {5.4f, 5.1f}};
// A shape may stick out by this much on each side: a left edge at -5.405 passes, one at -5.42 does
// not.
constexpr float FitTolerance = 0.01f;

constexpr Harness::Seconds BriskPause = 1s;
constexpr Harness::Seconds CalmPause = 3s;

constexpr float HandError = 0.05f;
constexpr int ShakyTries = 10;
// One loss in the ten tries is let through, the second makes a fault.
constexpr int ShakyLossesAllowed = 1;

// Normal levels with a lower number may be won by dropping everything in one place. Levels of
// other types are tested whatever their number.
constexpr int FirstLevelThatTakesThought = 6;
constexpr Vec2 AboveTheMiddle{0, 4};

constexpr glm::ivec2 PictureScreen{405, 720};
/// The part of the field that a picture shows, from top to bottom.
constexpr float PictureTop = 5.4f;
constexpr float PictureBottom = -8;

/// Shapes are counted from 1, as the editor shows them.
std::string Name(const WidgetShapeItem& shape) {
    // A shape of the hint is named as a tray shape whatever its body type, so the flag is asked
    // first.
    const bool isFixed = !shape.IsTipInBattle && shape.ParamData->BodyType == TableConsts::BodyTypes::Fixed;
    return fmt::format("{} shape {} ({})", isFixed ? "fixed" : "tray", shape.ParamData->Index + 1, shape.ParamData->Id);
}

Rect BoundsOf(const WidgetShapeItem& shape) {
    const Collider::Form& form = Ref(shape.Owner().GetComponent<Collider>())->form;
    const Affine toWorld = shape.Owner().WorldTransform();
    // A circle looks the same at any turn, so its moved centre and scaled diameter are enough.
    if (form.radius > 0) {
        return Rect::Around(toWorld * form.offset, 2 * form.radius * toWorld.Scale());
    }
    Rect bounds = Rect::Nothing();
    for (const Vec2 corner : form.points) {
        // Corners are moved into the world before they are joined, so the box fits the shape as it
        // is turned, not the turned box of the unturned shape.
        const Vec2 point = toWorld * (corner + form.offset);
        bounds = bounds.Joined({point, point});
    }
    return bounds;
}

std::string DescribeFreeTargets(const BattleProxy& battle) {
    std::string text;
    const auto caught = GameModeBase::GetTargetInHunterList(battle.ModePlay->AddedItems);
    for (WidgetPreyTarget* target : GameModeBase::GetTargetInPreyList(battle.ModeFixed->AddedItems)) {
        // Targets already held by a played shape are left out; the text names only those that are
        // free.
        if (std::ranges::find(caught, target) != caught.end()) {
            continue;
        }
        const Vec2 place = target->Owner().WorldPosition();
        const auto distance = [&](const auto& shape) {
            return glm::distance(place, Vec2(shape->Owner().WorldPosition()));
        };
        // Needs at least one played shape, as the minimum of an empty list is undefined.
        const auto nearest = std::ranges::min(battle.ModePlay->AddedItems, {}, distance);
        text += fmt::format("{}the target at ({:.2f}, {:.2f}) is not held, {} being {:.2f} away",
                            text.empty() ? "" : "; ", place.x, place.y, Name(*nearest), distance(nearest));
    }
    return text;
}

}  // namespace

std::vector<std::string> LevelProof::Run(const Path& picture) {
    try {
        Prove(picture);
    } catch (const std::exception& error) {
        // An exception becomes a fault like any other, so the caller still gets a list, with the
        // faults found before it.
        faults.emplace_back(error.what());
    }
    // Quitting comes before the look at the problems, so that those logged on the way out count
    // too. Only the first is passed on.
    game.Quit();
    if (!game.problems.empty()) {
        faults.push_back("the game logged: " + game.problems.front());
    }
    return faults;
}

void LevelProof::Prove(const Path& picture) {
    player.EnterLevel(gate);
    // Without an open attempt there is nothing to play. Whatever the game logged by then is picked
    // up in Run.
    if (player.Battle().Attempt() != AttemptState::Open) {
        return;
    }
    // Both listeners must be in place before the first drop, since Explain relies on what they
    // store.
    AddAction(AppActionId::BATTLE_SHAPE_GROUND_COLLIDER, this, &LevelProof::OnGrounded);
    AddAction(AppActionId::BATTLE_PLAY_FAIL_WAIT, this, &LevelProof::OnFail);
    solution = player.Solution();
    CheckFit();

    const bool isSolved = ProveHint(BriskPause);
    if (!picture.empty()) {
        // Drawn right after the first attempt, won or lost, because the next one enters the level
        // afresh and clears its end away.
        Draw(picture);
    }
    // Once the hint itself loses, slower or shakier drops of it would say nothing new.
    if (isSolved) {
        ProveHint(CalmPause);
        ProveShakyHand();
    }
    if (gate.GateWithType() != TableConsts::GateTypes::Normal || gate.Num >= FirstLevelThatTakesThought) {
        ProveNotTrivial();
    }
}

void LevelProof::CheckFit() {
    for (const auto& shapes : {player.Battle().ModeFixed->AddedItems, player.Battle().ModeTip->AddedItems}) {
        for (const auto& shape : shapes) {
            const Rect bounds = BoundsOf(*shape);
            if (!UsableArea.Contains(bounds.min + FitTolerance) || !UsableArea.Contains(bounds.max - FitTolerance)) {
                faults.push_back(fmt::format("{} leaves the usable area: x {:.2f} to {:.2f}, y {:.2f} to {:.2f}",
                                             Name(*shape), bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y));
            }
        }
    }
}

bool LevelProof::ProveHint(Harness::Seconds pause) {
    if (!Wins(solution, pause)) {
        faults.push_back(fmt::format("the hint, at {} s a drop, loses: {}", pause.count(), loss));
        return false;
    }
    // Too few stars are a fault, yet the hint has won, so the answer stays true and the further
    // proofs go on.
    if (const int stars = player.Battle().CurrStar; stars < BattleProxy::MostStars) {
        faults.push_back(
            fmt::format("the hint, at {} s a drop, earns {} stars: PassTime is short", pause.count(), stars));
    }
    return true;
}

void LevelProof::ProveShakyHand() {
    std::vector<std::string> losses;
    for (int attempt = 0; attempt < ShakyTries; ++attempt) {
        // Seeded with the number of the try, so every run tests the same ten hands and a level's
        // result can be repeated.
        Random random(attempt);
        // Each try starts from a fresh copy, so that errors do not add up from one to the next.
        std::vector<Vec2> points = solution;
        for (Vec2& point : points) {
            point.x += random.Range(-HandError, HandError);
            point.y += random.Range(-HandError, HandError);
        }
        if (!Wins(points)) {
            losses.push_back(loss);
        }
    }
    if (std::ssize(losses) > ShakyLossesAllowed) {
        faults.push_back(fmt::format("a hand that is off by up to {} loses {} times in {}, first because {}", HandError,
                                     losses.size(), ShakyTries, losses.front()));
    }
}

void LevelProof::ProveNotTrivial() {
    // Makes as many drops as the solution has, all at the same point.
    if (Wins(std::vector(solution.size(), AboveTheMiddle))) {
        faults.push_back(fmt::format("releasing everything at ({}, {}) wins", AboveTheMiddle.x, AboveTheMiddle.y));
    }
}

bool LevelProof::Wins(const std::vector<Vec2>& points, Harness::Seconds pause) {
    // The wait after a loss would otherwise end in the next attempt.
    StopDelayDoAction(Settings().Owner());
    player.EnterLevel(gate.Num, gate.ChapterId);
    player.DropAll(points, pause);
    if (player.AwaitOutcome() == AttemptState::Passed) {
        return true;
    }
    // The text is made at once, while the shapes of the lost attempt are still on the field for
    // Explain to look at.
    loss = fmt::format("{} (after drop {})", Explain(failType), player.Battle().ModePlay->CurrListIndex);
    return false;
}

void LevelProof::OnGrounded(const Message& message) {
    fallen = message.As<Ref<WidgetShapeItem>>();
}

void LevelProof::OnFail(const Message& message) {
    failType = message.As<BattleFailTypes>();
}

// Describes the loss that has just happened, from the field as it stands. Falls and free targets
// have types of their own; for any other type it looks for a shape caught on a spike, and blames
// an egg if there is none.
std::string LevelProof::Explain(BattleFailTypes type) const {
    const BattleProxy& battle = player.Battle();
    if (type == BattleFailTypes::Fall) {
        return fmt::format("{} falls into the sea at x = {:.1f}", Name(*fallen), fallen->Owner().WorldPosition().x);
    }
    if (type == BattleFailTypes::LackPrey) {
        return DescribeFreeTargets(battle);
    }
    for (const auto& shape : battle.ModePlay->AddedItems) {
        const auto* hunter = shape->Owner().GetComponent<WidgetHunterSpike>();
        if (hunter && hunter->IsGotPrey) {
            return Name(*shape) + " touches a spike";
        }
    }
    // The shower is held to blame only once every drop is done; before that, a broken egg is put
    // down to a knock.
    const bool isShowering = battle.IsContainMeteorite() && battle.ModePlay->IsAllDropDone();
    return isShowering ? "an egg breaks, by a meteorite or the last drop" : "an egg breaks from a knock";
}

void LevelProof::Draw(const Path& picture) {
    Object& ui = Camera::Ui()->Owner();
    // The UI is made invisible for the capture alone and shown again straight after, as more
    // attempts follow.
    ui.alpha = 0;
    Pixels pixels = Application::Current().Capture(PictureScreen);
    ui.alpha = 1;

    const Rect view = Camera::Main()->View();
    // World heights grow upwards and rows downwards, hence the distance from the top. In a view
    // from 9.6 to -9.6 with 720 rows, 5.4 lies at 4.2 / 19.2 * 720 = 157.5, cut to row 157.
    const auto rowAt = [&](float y) { return static_cast<int>((view.max.y - y) / view.Size().y * pixels.height); };
    const int top = rowAt(PictureTop);
    const int bottom = rowAt(PictureBottom);
    const int rowBytes = pixels.width * 4;
    // Keeps whole rows, at four bytes a pixel, so the width stays as it is and only the height has
    // to be corrected afterwards.
    pixels.rgba = {pixels.rgba.begin() + top * rowBytes, pixels.rgba.begin() + bottom * rowBytes};
    pixels.height = bottom - top;
    if (!pixels.SavePng(picture)) {
        faults.emplace_back("its picture cannot be drawn");
    }
}

}  // namespace VeskGame
