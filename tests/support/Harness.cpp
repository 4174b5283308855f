/*
 * Runs the application frame by frame, on a clock and input that the test controls. Booting
 * replaces the running application but keeps the data folder, so saves carry over from one start
 * to the next. Input goes through Send, which runs frames after each event, and a tap on a button
 * first makes sure that the press would reach it. Log entries gather in log, and errors also in
 * problems, where they stay until ExpectError takes them out. Waiting is counted in game time, not
 * real time.
 */
#include "support/Harness.h"

#include <algorithm>
#include <cstdlib>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/GameInfo.h"
#include "core/common/GameTime.h"
#include "core/common/GlobalVariables.h"
#include "core/services/ToolLang.h"
#include "core/ui/UIController.h"
#include "economy/rewards/daily/DailyBonusProxy.h"
#include "runtime/base/Strings.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"
#include "runtime/system/Browser.h"
#include "runtime/system/Localization.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UiEvents.h"
#include "standins/StandIns.h"

namespace VeskGame {

void MustWrite(bool isWritten) {
    if (!isWritten) {
        throw std::runtime_error("a write that sets the scene was refused");
    }
}

namespace {

/// Noon of 2030-06-12 UTC, far from any midnight.
constexpr std::chrono::seconds FirstStart{1907496000};
constexpr Harness::Seconds LongestWaitForButton = 2s;

// Canvas points start at the screen's middle, and both axes scale by the width: on a 540 by 960
// screen with a canvas 1080 wide, (100, 200) becomes (270 + 50, 480 + 100).
Vec2 ToScreen(Vec2 canvasPoint) {
    return Screen::Size() / 2.0f + canvasPoint * Screen::Size().x / Screen::CanvasWidth;
}

// Searches depth first for the names in their order, with other levels allowed between them:
// "Dialog_Confirm/Ok" finds Ok at any depth below Dialog_Confirm. An inactive object hides all
// that is below it. The list of names must not be empty, as its front is read.
Object* FindShown(const Object& parent, std::span<const std::string> names) {
    for (Object* child : parent.Children()) {
        if (!child->IsActive()) {
            continue;
        }
        const auto rest = names.subspan(child->name == names.front() ? 1 : 0);
        if (Object* found = rest.empty() ? child : FindShown(*child, rest)) {
            return found;
        }
    }
    return nullptr;
}

/// Why a press on the middle of the button would miss it; empty when it would not.
std::string Obstacle(const Object& button) {
    const HitBox* front = UiEvents::FrontmostAt(ToScreen(button.WorldBox().Centre()));
    if (!front) {
        return "nothing takes a press there";
    }
    // A hit box on a part of the button counts as the button itself.
    return front->Owner().IsWithin(button) ? "" : "it is covered by " + front->Owner().PathInScene();
}

bool Holds(const std::string& line, std::string_view text) {
    return line.find(text) != std::string::npos;
}

}  // namespace

Harness::Harness() : provideServices(ProvideStandIns), now(FirstStart) {
    Log::SetPrinting(std::getenv("TOVALIN_PRINT_LOG") != nullptr);
}

// The application must go before the members that its log listener writes to.
Harness::~Harness() {
    Quit();
}

void Harness::Boot(const std::function<void()>& prepare) {
    Launch(GameInfo());
    RunFrames();
    // Tests run side by side, and none may reach a server that it did not start.
    Settings().ServerUrl = serverUrl;
    if (!languageColumn.empty()) {
        Localization::Current().SetLanguage(ToolLang::Instance().NameOfColumn(languageColumn));
    }
    // The application has started by now, so the preparation can reach its proxies; the loading
    // panel is awaited only afterwards.
    if (prepare) {
        prepare();
    }
    RunFrames(2);
    RunUntil([] { return !IsPanelOpening(PanelId::Window_Loading); });
    RunFrames(2);
}

void Harness::BootToMenu(const std::function<void()>& prepare) {
    Boot([&] {
        MustWrite(GetProxy<AccountProxy>()->ChangeAccount([](ClientRWTableAccount& account) {
            account.BattleCount = std::max(account.BattleCount, 1);
            account.SubscriptionTime = PhoneSec();
        }));
        // Today's bonus counts as claimed, or its dialog would open at every show of the menu.
        ClientRWTableDailyBonus bonus = GetProxy<DailyBonusProxy>()->GetArchive();
        bonus.DrawTime = DateTimeStr();
        MustWrite(GetProxy<DailyBonusProxy>()->SaveArchive(bonus));
        // Runs last, so a test can override the values set above.
        if (prepare) {
            prepare();
        }
    });
}

void Harness::BootEmpty() {
    MakeApplication(GameInfo());
    AddToWorld("{name: Camera, Camera: {}}");
    AddToWorld("{name: UI_Root, UiRoot: {}, children: [{name: Camera, Camera: {isUi: true, unitsAcross: 1080}}]}");
}

void Harness::Launch(AppInfo info) {
    MakeApplication(std::move(info));
    application->Start();
}

void Harness::MakeApplication(AppInfo info) {
    // The old application must be gone before the next one takes over the same data folder.
    Quit();
    application.emplace(std::move(info), dataFolder.path);
    Log::AddListener([this](const LogEntry& entry) {
        log.push_back(entry);
        if (entry.type == LogType::Error || entry.type == LogType::Exception) {
            problems.emplace_back(Trim(entry.message + " " + entry.trace));
        }
    });
    Clock::Set(now);
    Screen::SetSize(screenSize);
    Screen::SetInsets(topInset, bottomInset);
    SetUrlOpener([this](const std::string& url) { openedUrls.push_back(url); });
    provideServices();
}

void Harness::Quit() {
    application.reset();
}

void Harness::Restart(std::chrono::seconds away) {
    Quit();
    now += away;
    Boot();
}

void Harness::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves before the frame, so the time and the step that the frame sees agree.
        now += std::chrono::duration_cast<Clock::TimePoint::duration>(Seconds(frameSeconds));
        Clock::Set(now);
        application.value().RunFrame(frameSeconds);
        application.value().RunIdleWork();
    }
}

void Harness::RunFor(Seconds duration) {
    // Rounds to the nearest whole frame: 0.11 s with frames of 0.04 s is 2.75 and gives 3.
    RunFrames(static_cast<int>(std::round(duration.count() / frameSeconds)));
}

void Harness::RunUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is asked before the first frame, so one that already holds costs no time.
    for (float waited = 0; !condition(); waited += frameSeconds) {
        if (waited > limit.count()) {
            throw std::runtime_error(fmt::format("waited {} s in vain", limit.count()));
        }
        RunFrames();
    }
}

void Harness::AdvanceClock(std::chrono::seconds duration) {
    now += duration;
    Clock::Set(now);
}

Object& Harness::AddUi(const std::string& yaml) {
    return *Ref<Object>(Templates::InstantiateText(yaml, Camera::Ui()->Owner()));
}

Object& Harness::AddToWorld(const std::string& yaml) {
    return *Ref<Object>(Templates::InstantiateText(yaml, Stage::Current().Scene()));
}

Object& Harness::Find(const std::string& path) {
    Object* found = TryFind(path);
    if (!found) {
        throw std::runtime_error(path + " is not shown");
    }
    return *found;
}

Object* Harness::TryFind(const std::string& path) {
    return FindShown(Stage::Current().Root(), Split(path, '/'));
}

std::string Harness::ConfirmText() {
    return Find("Dialog_Confirm/Description").GetComponent<Label>()->Text();
}

void Harness::Tap(const std::string& path) {
    for (float waited = 0; !IsShown(path) && waited < LongestWaitForButton.count(); waited += frameSeconds) {
        RunFrames();
    }
    Tap(Find(path));
}

void Harness::Tap(Object& button) {
    // A button that is still sliding in would slip from under the finger between press and release.
    const Ref<Object> target = button;
    // No button lies here, so the first pass cannot take the button for standing still, and at
    // least one frame runs.
    Vec2 before{std::numeric_limits<float>::max()};
    for (float waited = 0; waited < LongestWaitForButton.count(); waited += frameSeconds) {
        const Vec2 middle = target->WorldBox().Centre();
        if (glm::distance(middle, before) < 4 && Obstacle(*target).empty()) {
            break;
        }
        before = middle;
        RunFrames();
    }
    // Reached also when the time is up: a button that still moves but is not covered is tapped all
    // the same.
    if (const std::string obstacle = Obstacle(*target); !obstacle.empty()) {
        throw std::runtime_error(fmt::format("cannot tap {}: {}", target->PathInScene(), obstacle));
    }
    TapAt(target->WorldBox().Centre());
}

void Harness::TapAt(Vec2 point) {
    PressAt(point);
    Release();
    RunFrames();
}

void Harness::PressAt(Vec2 point, PointerButton button) {
    Send({.type = InputEvent::Type::Press, .position = ToScreen(point), .button = button});
}

void Harness::MoveTo(Vec2 point) {
    Send({.type = InputEvent::Type::Move, .position = ToScreen(point)});
}

void Harness::Release(PointerButton button) {
    // The pointer lets go where the last press or move left it.
    Send({.type = InputEvent::Type::Release, .position = Input::Current().Pointer(), .button = button});
}

void Harness::Drag(Vec2 from, Vec2 to, Seconds duration) {
    PressAt(from);
    // 0.1 s with frames of 0.04 s gives 2 steps, at half way and at the end; a time shorter than
    // one frame still gives one step.
    const int steps = std::max(1, static_cast<int>(duration.count() / frameSeconds));
    for (int step = 1; step <= steps; ++step) {
        MoveTo(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
    // No pause comes before the release, so a dragged list is let go while it moves and can glide
    // on.
    Release();
}

void Harness::TurnWheel(Vec2 point, float notches) {
    // The wheel event carries no position, so the pointer is moved first.
    MoveTo(point);
    Send({.type = InputEvent::Type::Wheel, .wheel = notches});
}

void Harness::PressKey(Key key) {
    Send({.type = InputEvent::Type::Key, .key = key});
}

void Harness::Type(const std::string& text) {
    Send({.type = InputEvent::Type::Text, .text = text});
}

void Harness::WatchAd() {
    RunUntil([this] { return IsShown("AdCard/Continue"); });
    Tap("AdCard/Continue");
}

void Harness::DismissAd() {
    Tap("AdCard/Close");
}

void Harness::Send(InputEvent event) {
    Input::Current().Queue(std::move(event));
    // Frames run after each event, so a press and its release do not fall into the same frame.
    RunFrames();
}

void Harness::Capture(const Path& file, float scale) {
    if (!application.value().Capture(Screen::Size() * scale).SavePng(file)) {
        throw std::runtime_error("cannot capture " + file.string());
    }
}

int Harness::CountInLog(std::string_view text) const {
    // Counts entries, not occurrences, and looks at the message without the trace.
    return static_cast<int>(
        std::ranges::count_if(log, [&](const LogEntry& entry) { return Holds(entry.message, text); }));
}

void Harness::ExpectError(std::string_view text) {
    // Takes out all matching errors, also those matched by their trace, so that the check at the
    // end of a test no longer finds them.
    if (std::erase_if(problems, [&](const std::string& problem) { return Holds(problem, text); }) == 0) {
        throw std::runtime_error(fmt::format("no error was logged with '{}'", text));
    }
}

}  // namespace VeskGame
