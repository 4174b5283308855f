#include "runtime/system/Window.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>

#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

constexpr glm::ivec2 Shape{9, 16};
constexpr size_t ErrorBoxColumns = 60;

const std::map<SDL_Keycode, Key> Keys{
    {SDLK_ESCAPE, Key::Back},    {SDLK_AC_BACK, Key::Back},        {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

glm::ivec2 SizeForDesktop() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // A tenth of the height is left for the title bar and for air.
    const int steps = std::min(desktop.w / Shape.x, desktop.h * 9 / 10 / Shape.y);
    return Shape * std::clamp(steps, 20, 120);
}

SdlWindow MakeWindow(const std::string& title, glm::ivec2 size, Uint32 flags) {
    const auto make = [&](Uint32 moreFlags) {
        return SdlWindow(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          flags | moreFlags));
    };
    // Asking for OpenGL now saves the renderer from closing the window and opening it again.
    SdlWindow window = make(SDL_WINDOW_OPENGL);
    if (!window) {
        window = make(0);
    }
    if (!window) {
        throw FatalError(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    return window;
}

/// Without a display SDL would fall back on a driver that shows nothing, so only those of a desktop are offered.
const char* DesktopDrivers() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen && *chosen) {
        return chosen;
    }
    return SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11";
}

void SetWindowIcon(SDL_Window& window, const Image& icon) {
    const Pixels page = icon.page->load(0);
    const Vec2 pageSize(page.width, page.height);
    const glm::ivec2 corner = glm::round(icon.region.min * pageSize);
    const glm::ivec2 size = glm::round(icon.region.Size() * pageSize);
    const SDL_Rect region{corner.x, corner.y, size.x, size.y};
    const SdlSurface source = SurfaceOver(page);
    const SdlSurface cut(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.get(), &region, cut.get(), nullptr);
    SDL_SetWindowIcon(&window, cut.get());
}

/// The next event, waiting for one until the time given. False when none came by then.
bool NextEvent(SDL_Event& event, std::chrono::steady_clock::time_point until) {
    // Rounded up, so that the wait ends at the time and not a little before, which would then take a second wait.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) {
        return SDL_PollEvent(&event) == 1;
    }
    return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(left, INT_MAX))) == 1;
}

}  // namespace

Window::Video::Video(const char* drivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title)
    : video(DesktopDrivers()),
      window(MakeWindow(title, SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
      renderer(*window) {
    SDL_SetWindowMinimumSize(window.get(), Shape.x * 20, Shape.y * 20);
    FitViewport();
}

void Window::SetIcon(const Image& icon) {
    SetWindowIcon(*window, icon);
}

Window::Window()
    : video("offscreen,dummy"), window(MakeWindow("", Shape, SDL_WINDOW_HIDDEN)), renderer(*window), isUnseen(true) {}

void Window::Present(DrawList list) {
    // An unseen window is only read back, at the size of the screen, which it leaves as it is.
    const glm::ivec2 size = Screen::Size();
    renderer.Present(std::move(list), isUnseen ? SDL_Rect{0, 0, size.x, size.y} : viewport);
}

bool Window::TakeEvents(std::chrono::steady_clock::time_point until) {
    FollowTextInput();
    bool isWindowChanged = false;
    // Once the window has changed, what else is there is taken without waiting.
    for (SDL_Event event; NextEvent(event, isWindowChanged ? std::chrono::steady_clock::time_point{} : until);) {
        isWindowChanged |= Handle(event);
    }
    FitViewport();
    return isWindowChanged;
}

void Window::ShowError(const std::string& title, const std::string& message, const Window* over) {
    // The box is as wide as its longest line, and a message may name a long path.
    const std::string text = Wrap(message, ErrorBoxColumns);
    if (over && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), over->window.get()) == 0) {
        return;
    }
    // On its own the box may still be shown, by a helper program of the desktop, which the library tries only with
    // its video on.
    try {
        const Video video(DesktopDrivers());
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
    } catch (const FatalError&) {
        // Without a display, what the program wrote to its terminal is all there is.
    }
}

bool Window::Handle(const SDL_Event& event) {
    using Type = InputEvent::Type;
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_QUIT:
            isClosing = true;
            return true;
        case SDL_WINDOWEVENT:
            SetMinimised((SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                renderer.ShowAgain();
            }
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetMinimised(event.type == SDL_APP_WILLENTERBACKGROUND);
            return true;
        case SDL_RENDER_TARGETS_RESET:
            renderer.ForgetFrame();
            return true;
        case SDL_RENDER_DEVICE_RESET:
            renderer.ForgetTextures();
            return true;
        case SDL_MOUSEMOTION:
            input.Queue({.type = Type::Move, .position = MouseToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_MOUSEWHEEL:
            input.Queue({.type = Type::Wheel, .wheel = event.wheel.preciseY});
            break;
        case SDL_KEYDOWN:
            if (const auto key = Keys.find(event.key.keysym.sym);
                key != Keys.end() && (!event.key.repeat || key->second != Key::Back)) {
                input.Queue({.type = Type::Key, .key = key->second});
            }
            break;
        case SDL_TEXTINPUT:
            input.Queue({.type = Type::Text, .text = event.text.text});
            break;
        case SDL_TEXTEDITING:
            input.Queue({.type = Type::Composition, .text = event.edit.text});
            break;
        default:
            break;
    }
    return false;
}

void Window::SetMinimised(bool isNowMinimised) {
    // A window that comes back may hold nothing of what it showed, and not every desktop says so by an exposure:
    // a composited one gives it new, empty pixels. Without this a still screen would stay black until it changes.
    if (isMinimised && !isNowMinimised) {
        renderer.ShowAgain();
    }
    isMinimised = isNowMinimised;
}

void Window::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT || event.button == SDL_BUTTON_RIGHT) {
        Input::Current().Queue({
            .type = event.state == SDL_PRESSED ? InputEvent::Type::Press : InputEvent::Type::Release,
            .position = MouseToScreen(event.x, event.y),
            .button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary,
        });
    }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event) {
    Input& input = Input::Current();
    const Vec2 position = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN && (!finger || input.isMultiTouchEnabled)) {
        if (finger) {
            input.Queue({.type = InputEvent::Type::Release, .position = input.Pointer()});
        }
        finger = event.fingerId;
        input.Queue({.type = InputEvent::Type::Press, .position = position});
    } else if (event.type == SDL_FINGERMOTION && finger == event.fingerId) {
        input.Queue({.type = InputEvent::Type::Move, .position = position});
    } else if (event.type == SDL_FINGERUP && finger == event.fingerId) {
        finger.reset();
        input.Queue({.type = InputEvent::Type::Release, .position = position});
    }
}

void Window::FitViewport() {
    const glm::ivec2 output = renderer.OutputSize();
    const int width = std::min(output.x, output.y * Shape.x / Shape.y);
    viewport = {(output.x - width) / 2, 0, width, output.y};
    Screen::SetSize(Vec2(width, output.y));
}

void Window::FollowTextInput() {
    const bool isWanted = Input::Current().isTakingText;
    if (isWanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!isWanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

Vec2 Window::ToScreen(Vec2 share) const {
    const Vec2 pixel = share * Vec2(renderer.OutputSize());
    return {pixel.x - static_cast<float>(viewport.x), static_cast<float>(viewport.h) - pixel.y};
}

Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 points{1};
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(points));
}

}  // namespace VeskGame
