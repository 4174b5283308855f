#pragma once

// Private to the runtime.

#include <chrono>
#include <optional>
#include <string>

#include "runtime/graphics/Renderer.h"
#include "runtime/system/Input.h"

namespace VeskGame {

/// The game's window on the desktop, or an unseen one that serves only for capturing the screen.
class Window {
public:
    /// Opens at 9:16 and as large as suits the desktop. Throws `FatalError` without a display.
    explicit Window(const std::string& title);
    Window();

    /// Feeds `Input` and `Screen` with what happened, and waits for more until the time given. Gives true, and waits
    /// no longer, once the window itself has changed (exposed, restored, minimised, resized, closed), since a frame
    /// may then be due at once. Input waits for the frame.
    bool TakeEvents(std::chrono::steady_clock::time_point until = {});
    void Present(DrawList list);
    /// What the last `Present` showed, without the bars.
    Pixels Shown() { return renderer.Shown(); }
    Pixels Capture(const DrawList& list, glm::ivec2 size) { return renderer.Capture(list, size.x, size.y); }
    /// A box with the message, over the window when there is one, that waits for the player to close it.
    static void ShowError(const std::string& title, const std::string& message, const Window* over = nullptr);
    void SetIcon(const Image& icon);

    bool IsMinimised() const { return isMinimised; }
    bool IsClosing() const { return isClosing; }

private:
    struct Video {
        explicit Video(const char* drivers);
        ~Video();
    };

    /// Whether the event is about the window itself.
    bool Handle(const SDL_Event& event);
    void SetMinimised(bool isNowMinimised);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void FitViewport();
    void FollowTextInput();
    /// From shares of the window, measured from its top left.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;

    Video video;
    SdlWindow window;
    Renderer renderer;
    SDL_Rect viewport{};
    std::optional<SDL_FingerID> finger;
    bool isUnseen = false;
    bool isMinimised = false;
    bool isClosing = false;
};

}  // namespace VeskGame
