/*
 * Turns queued events into one steady picture of each frame. Events wait until the start of a
 * frame, which clears what belonged to the last one and applies the queue in order; the questions
 * then read only that state.
 */
#include "runtime/system/Input.h"

#include <algorithm>

#include "runtime/base/AppLocal.h"

namespace VeskGame {

Input& Input::Current() {
    return AppLocal<Input>();
}

bool Input::WasPressed(PointerButton button) const {
    return State(button).hasChanged && State(button).isHeld;
}

bool Input::WasReleased(PointerButton button) const {
    return State(button).hasChanged && !State(button).isHeld;
}

bool Input::WasPressed(Key key) const {
    return !handledKeys[static_cast<size_t>(key)] && std::ranges::any_of(typing, [key](const InputEvent& event) {
        return event.type == InputEvent::Type::Key && event.key == key;
    });
}

bool Input::IsIdle() const {
    return !hadEvents && std::ranges::none_of(buttons, &ButtonState::isHeld);
}

void Input::Queue(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::StartFrame() {
    const Vec2 before = pointer;
    for (ButtonState& button : buttons) {
        button.hasChanged = false;
    }
    wheel = 0;
    typing.clear();
    handledKeys.fill(false);
    hadEvents = !queue.empty();
    // The event that ends the frame is removed too. A press and a release queued together thus
    // show as held in this frame and released in the next.
    for (bool goesOn = true; goesOn && !queue.empty(); queue.pop_front()) {
        goesOn = Apply(queue.front());
    }
    // A finger may land far from the last position, and that jump is no drag.
    movement = WasPressed() ? Vec2(0) : pointer - before;
}

bool Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::Move:
            pointer = event.position;
            return true;
        case InputEvent::Type::Press:
        case InputEvent::Type::Release: {
            const bool isPress = event.type == InputEvent::Type::Press;
            ButtonState& button = buttons[static_cast<size_t>(event.button)];
            pointer = event.position;
            // The right side is built from the old state first. A repeated press changes nothing
            // and lets the frame go on.
            button = {.isHeld = isPress, .hasChanged = button.isHeld != isPress};
            return !button.hasChanged;
        }
        case InputEvent::Type::Wheel:
            wheel += event.wheel;
            return true;
        default:
            typing.push_back(event);
            return true;
    }
}

}  // namespace VeskGame
