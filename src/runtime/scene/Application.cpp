#include "runtime/scene/Application.h"

#include <chrono>
#include <cstdlib>
#include <future>
#include <utility>

#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/base/LogEscapes.h"
#include "runtime/graphics/Image.h"
#include "runtime/graphics/Overlay.h"
#include "runtime/physics/Physics.h"
#include "runtime/scene/Dispatcher.h"
#include "runtime/scene/Routine.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Templates.h"
#include "runtime/scene/Time.h"
#include "runtime/system/Audio.h"
#include "runtime/system/Input.h"
#include "runtime/system/Screen.h"
#include "runtime/system/Window.h"
#include "runtime/ui/UiEvents.h"

namespace VeskGame {
namespace {

using FrameClock = std::chrono::steady_clock;

constexpr auto MinimisedWait = std::chrono::milliseconds(250);
// A screen that nobody has touched for this long, and where nothing falls, is drawn at a quarter of the rate: drawing
// is what a frame costs, and what moves then only drifts and breathes. The longest spin of a prize wheel is shorter.
constexpr auto LeftAloneTime = std::chrono::seconds(5);
constexpr int LeftAloneRateDivisor = 4;

Path PlayersDataFolder(const AppInfo& info) {
    const SdlText folder(SDL_GetPrefPath(info.organisation.c_str(), info.name.c_str()));
    return folder ? Path(folder.get()).parent_path() : Path();
}

}  // namespace

Application::Application(AppInfo appInfo, const Path& dataFolder) : info(std::move(appInfo)) {
    AppLocal<Application*>() = this;
    Files::SetDataFolder(dataFolder.empty() ? PlayersDataFolder(info) : dataFolder);
}

Application::~Application() {
    Stage::Current().ForEachCreated("OnAppQuit", [](Component& component) { component.OnAppQuit(); });
    Stage::Current().Clear();
}

Application& Application::Current() {
    return *AppLocal<Application*>();
}

int Application::RunInWindow() {
    try {
        // A second copy stops before it makes a window, so that the player's eyes stay on the first.
        HoldDataFolder();
        // Making the window waits mostly on the system, so what the first scene reads is read beside it; nothing
        // that the window makes uses templates or images.
        std::future<void> reading = std::async(std::launch::async, [this] {
            Images::ReadAhead();
            Templates::ReadAhead(info.firstScene);
        });
        window = std::make_unique<Window>(info.title);
        reading.get();
        Start();
        // The first scene is on screen before its components begin, which is where start-up takes its time. The
        // icon waits for it, since it needs a page of its own read.
        Layout();
        window->Present(Draw());
        if (const ImagePtr icon = Images::Find(info.iconImage)) {
            window->SetIcon(*icon);
        }
        Audio::OpenDevice();
        RunFramesInWindow();
        return EXIT_SUCCESS;
    } catch (const FatalError& error) {
        ShowError(error);
        return EXIT_FAILURE;
    }
}

void Application::ShowError(const FatalError& error) const {
    // The terminal is told as the log would tell it, since the message may name a path.
    fmt::print(stderr, "{}: {}\n", info.title, EscapeForLog(error.what()));
    // Somebody who started the game from a desktop has no terminal to read that in, whether the window came up or
    // not. A copy started by mistake says why it did not come up in any case, since nothing else of it would be seen.
    if ((!std::getenv("TERM") && std::getenv("XDG_CURRENT_DESKTOP")) || IsDataFolderBusy()) {
        if (errorBox) {
            errorBox(error.what());
        } else {
            Window::ShowError(info.title, error.what(), window.get());
        }
    }
}

void Application::RunFramesInWindow() {
    auto lastFrame = FrameClock::now();
    auto nextFrame = lastFrame;
    auto lastActivity = lastFrame;
    while (!isQuitting && !window->IsClosing()) {
        // The wait for the next frame ends early when the window changes, however slow the frames are then: one that
        // comes back, exposed or restored, is drawn at once, and the player who brought it back is active.
        const bool isWindowChanged = window->TakeEvents(isPaused ? FrameClock::now() + MinimisedWait : nextFrame);
        SetPaused(window->IsMinimised());
        const auto now = FrameClock::now();
        if (isWindowChanged) {
            lastActivity = now;
            nextFrame = std::min(nextFrame, now);
        }
        if (!isPaused) {
            RunFrame(std::chrono::duration<float>(now - lastFrame).count());
            window->Present(Draw());
            RunIdleWork();
            if (!Input::Current().IsIdle() || Physics::IsMoving()) {
                lastActivity = now;
            }
            const bool isLeftAlone = now - lastActivity > LeftAloneTime;
            const int frameRate = Screen::TargetFrameRate() / (isLeftAlone ? LeftAloneRateDivisor : 1);
            const auto period = FrameClock::duration(std::chrono::seconds(1)) / std::max(frameRate, 1);
            nextFrame = std::max(nextFrame + period, now);
        }
        lastFrame = now;
    }
}

void Application::Start() {
    HoldDataFolder();
    if (!Files::Exists(Files::AssetFolder() / "scenes") || !Stage::Current().Load(info.firstScene)) {
        throw FatalError(fmt::format("the game's files in {} are missing or damaged", Files::AssetFolder().string()));
    }
}

void Application::HoldDataFolder() {
    if (dataFolderLock) {
        return;
    }
    if (Files::DataFolder().empty()) {
        throw FatalError("the folder for saved games cannot be made");
    }
    dataFolderLock.emplace(Files::DataFolder());
    if (IsDataFolderBusy()) {
        throw FatalError(
            fmt::format("{} is already running. Go to its window, or close it before you start it again.", info.title));
    }
    if (dataFolderLock->GetState() == Files::FolderLock::State::Unavailable) {
        // The databases then judge the folder, and say what is wrong with it.
        Log::Warning("the folder {} cannot be locked: {}", Files::DataFolder().string(), dataFolderLock->Fault());
    }
}

bool Application::IsDataFolderBusy() const {
    return dataFolderLock && dataFolderLock->GetState() == Files::FolderLock::State::Busy;
}

void Application::RunFrame(float seconds) {
    Stage& stage = Stage::Current();
    Time::StartFrame(seconds);
    Input::Current().StartFrame();
    Dispatcher::Current().Update(Time::Delta());
    stage.BeginComponents();
    Physics::Advance(Time::Delta());

    UiEvents::Current().Update();
    stage.RunStep("OnTick", &Component::OnTick);
    stage.RunStep("OnAnimate", &Component::OnAnimate);
    RunningRoutine::ResumeAll();

    stage.RunStep("OnLateTick", &Component::OnLateTick);
    stage.AdvanceLoad();
    Layout();
    stage.RemoveDoomed();
    Audio::Tick(Time::UnscaledDelta());
}

void Application::RunIdleWork() {
    for (const auto& work : std::exchange(idleWork, {})) {
        work();
    }
}

void Application::Layout() {
    Stage::Current().ForEachLive("OnLayout", [](Component& component) { component.OnLayout(); });
}

DrawList Application::Draw() {
    DrawList list = DrawList::OfStage();
    Overlay::DrawOver(list);
    return list;
}

Pixels Application::Capture(glm::ivec2 size) {
    if (!window) {
        window = std::make_unique<Window>();
    }
    const Vec2 screenSize = Screen::Size();
    Screen::SetSize(size);
    Layout();
    Pixels pixels = window->Capture(Draw(), size);
    Screen::SetSize(screenSize);
    Layout();
    return pixels;
}

Pixels Application::PresentAndRead() {
    if (!window) {
        window = std::make_unique<Window>();
    }
    Layout();
    window->Present(Draw());
    return window->Shown();
}

void Application::SetPaused(bool paused) {
    if (isPaused != paused) {
        isPaused = paused;
        Audio::SetSuspended(paused);
        Stage::Current().ForEachCreated("OnAppPause", [paused](Component& component) { component.OnAppPause(paused); });
    }
}

}  // namespace VeskGame
