#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <gmock/gmock.h>

#include "core/app/GameInfo.h"
#include "core/common/GlobalVariables.h"
#include "runtime/base/Log.h"
#include "runtime/scene/Application.h"
#include "runtime/scene/Probe.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"
#include "standins/StandIns.h"
#include "support/TemporaryFolder.h"

namespace VeskGame {
namespace {

/// Sets environment variables, or takes them away, for as long as it lives.
class Environment {
public:
    using Values = std::map<std::string, std::optional<std::string>>;

    explicit Environment(const Values& values) {
        for (const auto& [name, value] : values) {
            const char* before = std::getenv(name.c_str());
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
            Set(name, value);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    ~Environment() {
        for (const auto& [name, value] : saved) {
            Set(name, value);
        }
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    Values saved;
};

using FrameClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// When each frame began, as the game's thread notes them and another thread waits for them.
class Frames {
public:
    void Note() {
        {
            const std::lock_guard lock(mutex);
            starts.push_back(FrameClock::now());
        }
        changed.notify_all();
    }

    /// Waits until the frames so far meet the condition. False when they did not within the time.
    template <class Condition>
    bool WaitFor(const Condition& condition, FrameClock::duration limit = 20s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, limit, [&] { return condition(starts); });
    }

    bool WaitForNext() {
        const size_t count = Starts().size();
        return WaitFor([count](const auto& starts) { return starts.size() > count; }, 1s);
    }

    std::vector<FrameClock::time_point> Starts() {
        const std::lock_guard lock(mutex);
        return starts;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<FrameClock::time_point> starts;
};

/// Whether the frames have come at a quarter of the usual rate for a while, long after the start.
bool IsResting(const std::vector<FrameClock::time_point>& starts) {
    constexpr auto RestingPeriod = 50ms;
    constexpr size_t RestingFrames = 3;
    const size_t count = starts.size();
    if (count <= RestingFrames || starts.back() - starts.front() < 6s) {
        return false;
    }
    for (size_t index = count - RestingFrames; index < count; ++index) {
        if (starts[index] - starts[index - 1] < RestingPeriod) {
            return false;
        }
    }
    return true;
}

/// Plays the desktop for a game that it runs in a window of the driver that shows nothing.
void ExposeOnceResting(Frames& frames, std::optional<FrameClock::time_point>& exposedAt) {
    if (frames.WaitFor(IsResting) && frames.WaitForNext()) {
        // When that frame has long been drawn, and a resting game still has a third of its wait ahead.
        std::this_thread::sleep_for(40ms);
        exposedAt = FrameClock::now();
        SDL_Event exposure{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_EXPOSED}};
        SDL_PushEvent(&exposure);
        frames.WaitForNext();
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

TEST(RunInWindow, ARefusalBeforeTheWindowIsShownInABoxWhenTheGameWasStartedFromADesktop) {
    struct Case {
        std::optional<std::string> terminal;
        std::vector<std::string> shown;
    };
    for (const auto& [terminal, expected] :
         {Case{std::nullopt, {"the folder for saved games cannot be made"}}, Case{"xterm", {}}}) {
        // No folder can be made under this home, whoever runs the test.
        const Environment environment({{"HOME", "/proc/self"},
                                       {"XDG_DATA_HOME", std::nullopt},
                                       {"XDG_CURRENT_DESKTOP", "GNOME"},
                                       {"TERM", terminal}});
        Application application({.title = "Tovalin Up", .organisation = "VeskGame", .name = "TovalinUp"});
        std::vector<std::string> shown;
        application.SetErrorBox([&shown](const std::string& message) { shown.push_back(message); });
        EXPECT_EQ(application.RunInWindow(), EXIT_FAILURE);
        EXPECT_EQ(shown, expected) << terminal.value_or("no terminal");
    }
}

TEST(RunInWindow, AWindowExposedWhileTheGameRestsIsDrawnAgainWithinAFrame) {
    const Environment environment({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}});
    const TemporaryFolder dataFolder;
    Log::SetPrinting(false);
    Application application(GameInfo(), dataFolder.path);
    ProvideStandIns();
    Object& probe =
        *Ref<Object>(Templates::InstantiateText("{name: FrameStarts, Probe: {}}", Stage::Current().Scene()));
    Stage::Current().KeepAcrossScenes(probe);
    Frames frames;
    probe.GetComponent<Probe>()->onTick = [&frames] {
        frames.Note();
        // No test may reach a server that it did not start.
        Settings().ServerUrl.clear();
    };

    std::optional<FrameClock::time_point> exposedAt;
    std::thread desktop(ExposeOnceResting, std::ref(frames), std::ref(exposedAt));
    EXPECT_EQ(application.RunInWindow(), EXIT_SUCCESS);
    desktop.join();

    ASSERT_TRUE(exposedAt) << "the game never rested";
    const auto starts = frames.Starts();
    const auto drawn = std::ranges::find_if(starts, [&](FrameClock::time_point start) { return start > *exposedAt; });
    ASSERT_NE(drawn, starts.end());
    const auto delay = std::chrono::duration<double, std::milli>(*drawn - *exposedAt);
    EXPECT_LT(delay.count(), 1000.0 / 60) << "milliseconds from the exposure to the next frame";
}

}  // namespace
}  // namespace VeskGame
