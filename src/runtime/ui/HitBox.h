#pragma once

#include "runtime/base/Callback.h"
#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// The collider of the UI: its object's box takes presses, and keeps them from whatever lies behind it.
class HitBox : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The area that takes presses, in the object's own space.
    virtual Rect Area() const;

    // A widget that reacts itself overrides these, and calls them to reach the handlers.
    virtual void Press(bool isDown) { onPress(isDown); }
    virtual void Click();

    /// Grows the area on every side, for a small drawing.
    Vec2 padding{0};
    /// A press and a release inside the area, with no list dragged in between.
    Event<Object&> onClick;
    Event<bool> onPress;
};

/// Adds a click handler to a button that a template may leave out. The handler gets the button's object.
void OnClick(const Ref<Object>& button, Callback<Object&> handler);

/// The same, with a method of `owner`, or a lambda, bound to the owner's life.
template <class Owner, class Action>
void OnClick(const Ref<Object>& button, Owner* owner, Action action) {
    OnClick(button, Bind(owner, std::move(action)));
}

}  // namespace VeskGame
