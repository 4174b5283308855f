/*
 * Plays the game by chance for a given number of frames, to find exceptions and dead ends. Each
 * round of Play takes one random action, runs a few frames and then reads the log, where an
 * exception ends the run with a throw. Quits and long absences go through ComeBack, which boots
 * again on a later clock.
 */
#include "support/RandomPlayer.h"

#include <stdexcept>

#include "core/ui/UIController.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Time.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/UiEvents.h"
#include "support/LevelPlayer.h"

namespace VeskGame {
namespace {

/// The middles of the buttons that a press would reach, in canvas pixels.
std::vector<Vec2> ReachableButtons() {
    std::vector<Vec2> points;
    Stage::Current().ForEachLive("RandomPlayer", [&points](Component& component) {
        if (const auto* button = dynamic_cast<const Button*>(&component)) {
            const Vec2 point = button->Owner().WorldBox().Centre();
            // Canvas points start at the middle of the screen, so half its size is added after
            // scaling. On a screen half as wide as the canvas, a point 100 to the right lies 50
            // pixels right of the middle.
            const Vec2 onScreen = Screen::Size() / 2.0f + point * Screen::Size().x / Screen::CanvasWidth;
            if (UiEvents::FrontmostAt(onScreen) == button) {
                points.push_back(point);
            }
        }
    });
    return points;
}

}  // namespace

void RandomPlayer::Play(std::int64_t frames) {
    boot();
    while (frames > 0) {
        const std::int64_t before = Time::FrameCount();
        Act();
        game.RunFrames(1 + random.Below(20));
        // Counts at least one frame a round, so that the loop ends even if a reboot leaves the
        // frame count no higher than before.
        frames -= std::max<std::int64_t>(1, Time::FrameCount() - before);
        scenesSeen.insert(Stage::Current().SceneName());
        // Taking the log out empties it, so each entry is looked at once and the log does not grow
        // over a long run.
        for (const LogEntry& entry : std::exchange(game.log, {})) {
            if (entry.type == LogType::Exception) {
                throw std::runtime_error(entry.message + " " + entry.trace);
            }
        }
        if (Application::Current().IsQuitting()) {
            ComeBack(1min);
        }
    }
}

void RandomPlayer::Act() {
    // The limits are running totals out of 1000: taps on buttons get 650, drops and drags the next
    // 250, and a roll of 987 presses Back.
    const int roll = random.Below(1000);
    if (roll < 650) {
        TapAButton();
    } else if (roll < 900) {
        DropOrDrag();
    } else if (roll < 950) {
        game.TapAt(AnyPoint());
    } else if (roll < 975) {
        game.TurnWheel(AnyPoint(), random.Range(-10, 10));
    } else if (roll < 985) {
        game.Type(std::to_string(random.Below(30)));
    } else if (roll < 989) {
        game.PressKey(Key::Back);
    } else if (roll < 996) {
        Application::Current().SetPaused(true);
        game.AdvanceClock(std::chrono::hours(random.Below(30)));
        Application::Current().SetPaused(false);
    } else {
        ComeBack(std::chrono::hours(random.Below(30)));
    }
}

void RandomPlayer::TapAButton() {
    std::vector<Vec2> buttons;
    try {
        // The condition also fills the list, so the tap below chooses among the buttons found by
        // the last check.
        game.RunUntil([&] { return !(buttons = ReachableButtons()).empty(); });
    } catch (const std::runtime_error&) {
        throw std::runtime_error("there is no way on in " + Stage::Current().SceneName());
    }
    game.TapAt(buttons[random.Below(static_cast<int>(buttons.size()))]);
}

void RandomPlayer::DropOrDrag() {
    // Chance alone would seldom get past a level, so it sometimes follows the hint.
    if (IsPanelOpening(PanelId::Window_Battle) && random.Below(4) == 0) {
        constexpr float PixelsInAUnit = 100;
        constexpr Vec2 FingerBelowShape{0, -3};
        for (const Vec2 point : LevelPlayer(game).Solution()) {
            // Presses without Hold, so a point where no shape can be held does not throw. A point
            // at (1, 2) is pressed at (100, -100).
            game.PressAt((point + FingerBelowShape) * PixelsInAUnit);
            game.RunFrames(3);
            game.Release();
            game.RunFor(0.7s);
        }
        game.RunFor(Harness::Seconds(random.Range(0, 6)));
        return;
    }
    const Vec2 from = AnyPoint();
    game.Drag(from, AnyPoint(), 0.15s);
}

void RandomPlayer::ComeBack(std::chrono::seconds away) {
    game.Quit();
    game.now += away;
    boot();
}

Vec2 RandomPlayer::AnyPoint() {
    return {random.Range(-540, 540), random.Range(-960, 960)};
}

}  // namespace VeskGame
