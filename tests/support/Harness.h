#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/Clock.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/Object.h"
#include "runtime/system/Input.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {

using namespace std::chrono_literals;

/// Throws when a write that sets the scene is refused, since what follows would run on a save that was never set up.
void MustWrite(bool isWritten);

/// Runs the real game without a display, in a temporary data folder and on a clock of its own, and plays it through
/// the real input path. What cannot be done, such as tapping a covered button, throws.
class Harness {
public:
    using Seconds = std::chrono::duration<float>;

    Harness();
    virtual ~Harness();

    /// Starts the game and runs it until its first window is up. `prepare` runs once the managers and proxies are
    /// set up and before anything is shown, which is the moment to change the save or the settings.
    void Boot(const std::function<void()>& prepare = {});
    /// Starts as a player who has played before, and stops at the menu with nothing over it.
    void BootToMenu(const std::function<void()>& prepare = {});
    /// Starts the runtime alone, with the two cameras and nothing else.
    void BootEmpty();
    /// Starts a program's first scene, and runs no frame.
    void Launch(AppInfo info);
    void Quit();
    /// Quits, lets that much time pass, and boots again on the same data folder.
    void Restart(std::chrono::seconds away = 1s);
    bool IsRunning() const { return application.has_value(); }

    void RunFrames(int count = 1);
    void RunFor(Seconds duration);
    void RunUntil(const std::function<bool()>& condition, Seconds limit = 15s);
    /// Moves the device's clock and runs no frame.
    void AdvanceClock(std::chrono::seconds duration);

    /// Makes objects from a template's text, under the UI camera or in the world.
    Object& AddUi(const std::string& yaml);
    Object& AddToWorld(const std::string& yaml);

    /// The first shown object whose path ends in these names, with any gaps between them: "Dialog_Config/Close".
    Object& Find(const std::string& path);
    Object* TryFind(const std::string& path);
    bool IsShown(const std::string& path) { return TryFind(path) != nullptr; }
    /// What the confirm dialog that is shown says.
    std::string ConfirmText();
    /// Presses and releases the middle of a button, after waiting a moment for it to come within reach.
    void Tap(const std::string& path);
    void Tap(Object& button);

    // Points are canvas pixels from the middle of the screen, y up. Each of these runs the frames that it takes.
    void TapAt(Vec2 point);
    void PressAt(Vec2 point, PointerButton button = PointerButton::Primary);
    void MoveTo(Vec2 point);
    void Release(PointerButton button = PointerButton::Primary);
    void Drag(Vec2 from, Vec2 to, Seconds duration = 0.3s);
    void TurnWheel(Vec2 point, float notches);
    void PressKey(Key key);
    void Type(const std::string& text);

    // The stand-in's full-screen ad. `ScriptedAds` serves a test that needs other outcomes.
    bool IsAdShown() { return IsShown("AdCard"); }
    /// Waits for the ad, watches it to its end and closes it.
    void WatchAd();
    /// Waits for the ad and closes it at once, which skips a rewarded one.
    void DismissAd();

    /// Writes the screen as it is, in that share of its size.
    void Capture(const Path& file, float scale = 1);

    /// How many lines of the log hold that text.
    int CountInLog(std::string_view text) const;
    /// Takes the errors and exceptions that hold the text off the list of problems. Throws when there is none.
    void ExpectError(std::string_view text);

    // These take effect at the next start.
    Vec2 screenSize{1080, 1920};
    float topInset = 0;
    float bottomInset = 0;
    /// The language to start in, by its column such as "DE"; the device's own when empty.
    std::string languageColumn;
    std::string serverUrl;
    /// Chooses the outside services. At first it provides the stand-ins.
    std::function<void()> provideServices;

    /// The device's clock, which each frame moves on. It also seeds the game's random numbers.
    Clock::TimePoint now;
    float frameSeconds = 1.0f / 60;
    const TemporaryFolder dataFolder;
    std::vector<LogEntry> log;
    /// The errors and exceptions of the log that nobody expected.
    std::vector<std::string> problems;
    std::vector<std::string> openedUrls;

private:
    void MakeApplication(AppInfo info);
    void Send(InputEvent event);

    std::optional<Application> application;
};

}  // namespace VeskGame
