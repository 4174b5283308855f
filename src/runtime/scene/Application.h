#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/AppLocal.h"
#include "runtime/base/Callback.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Files.h"
#include "runtime/graphics/DrawList.h"

namespace VeskGame {

class Window;

/// What a program says about itself.
struct AppInfo {
    std::string title;
    /// These two name the persistent data folder.
    std::string organisation;
    std::string name;
    std::string packageId;
    std::string version;
    std::string iconImage;
    std::string firstScene;
};

/// One run of the game, from its first scene to quitting. All state of the run ends with this object.
class Application {
public:
    /// Without a data folder it uses the player's own.
    explicit Application(AppInfo info, const Path& dataFolder = {});
    ~Application();

    static Application& Current();

    /// Opens the window and runs frames until the player quits. Gives the program's exit code.
    int RunInWindow();
    /// Takes the refusals that `RunInWindow` would show the player in a message box, in place of the desktop.
    void SetErrorBox(Callback<const std::string&> box) { errorBox = std::move(box); }

    /// Takes the data folder for this run and loads the first scene. Throws `FatalError` when another program holds
    /// the folder or the assets are missing.
    void Start();
    /// Every step of one frame but the drawing.
    void RunFrame(float seconds);
    DrawList Draw();
    /// The present screen in that many pixels, with or without a window. Empty when it cannot be drawn.
    Pixels Capture(glm::ivec2 size);
    /// Presents the present screen as a frame of play does, drawing again only what changed since the last, and
    /// gives the pixels that are then on show, from the second call on. Without a window, it draws in an unseen one.
    Pixels PresentAndRead();

    /// Runs the work once the present frame is on show, before the next one begins, so that no frame that the
    /// player sees waits for it.
    void WhenIdle(std::function<void()> work) { idleWork.push_back(std::move(work)); }
    /// What `WhenIdle` was given. The frame loop calls it, and so may a loop of frames without a window.
    void RunIdleWork();

    void SetPaused(bool paused);
    /// The run ends after the present frame.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

    const AppInfo info;

private:
    void HoldDataFolder();
    void ShowError(const FatalError& error) const;
    bool IsDataFolderBusy() const;
    void RunFramesInWindow();
    void Layout();

    // Before the window and the scope, so that the folder is let go only once they have ended, the databases with
    // them.
    std::optional<Files::FolderLock> dataFolderLock;
    std::unique_ptr<Window> window;
    AppScope scope;
    Callback<const std::string&> errorBox;
    std::vector<std::function<void()>> idleWork;
    bool isPaused = false;
    bool isQuitting = false;
};

}  // namespace VeskGame
