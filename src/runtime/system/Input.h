#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "runtime/base/Math.h"

namespace VeskGame {

enum class PointerButton { Primary, Secondary };
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

struct InputEvent {
    enum class Type { Move, Press, Release, Wheel, Key, Text, Composition };

    Type type = Type::Move;
    /// Of `Move`, `Press` and `Release`, in screen pixels from the bottom left.
    Vec2 position{0};
    PointerButton button = PointerButton::Primary;
    /// Notches away from the player.
    float wheel = 0;
    Key key = Key::Back;
    std::string text;
};

/// What the player did in the present frame. Mouse and touch are one pointer.
class Input {
public:
    static Input& Current();

    Vec2 Pointer() const { return pointer; }
    /// How far the pointer moved since the last frame; nothing in the frame of a press.
    Vec2 PointerMovement() const { return movement; }
    bool IsHeld(PointerButton button = PointerButton::Primary) const { return State(button).isHeld; }
    bool WasPressed(PointerButton button = PointerButton::Primary) const;
    bool WasReleased(PointerButton button = PointerButton::Primary) const;
    float Wheel() const { return wheel; }

    /// False once a control has handled the key in this frame.
    bool WasPressed(Key key) const;
    /// Keeps a key that a control has used, such as Back closing a menu, from reaching the rest of the game.
    void Handle(Key key) { handledKeys[static_cast<size_t>(key)] = true; }
    /// True when the player did nothing in the present frame and holds nothing down.
    bool IsIdle() const;
    /// The keys and texts of the frame, in the order in which they were typed.
    const std::vector<InputEvent>& Typing() const { return typing; }

    /// While this is set the system's input method is open.
    bool isTakingText = false;
    /// When set, a new finger takes the pointer over from one that is still down; otherwise it is ignored.
    bool isMultiTouchEnabled = true;

    void Queue(InputEvent event);
    /// Takes queued events up to the first press or release, so that no tap is too quick to be seen.
    void StartFrame();

private:
    struct ButtonState {
        bool isHeld = false;
        bool hasChanged = false;
    };

    const ButtonState& State(PointerButton button) const { return buttons[static_cast<size_t>(button)]; }
    /// False when the frame must end after this event.
    bool Apply(const InputEvent& event);

    std::deque<InputEvent> queue;
    bool hadEvents = false;
    Vec2 pointer{-1};
    Vec2 movement{0};
    std::array<ButtonState, 2> buttons;
    float wheel = 0;
    std::vector<InputEvent> typing;
    std::array<bool, static_cast<size_t>(Key::End) + 1> handledKeys{};
};

}  // namespace VeskGame
