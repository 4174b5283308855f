#pragma once

#include <string>

#include "runtime/graphics/Sprite.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

/// A hit box that squashes while it is pressed and sounds when it is clicked.
class Button : public HitBox {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnDeactivate() override;
    void OnAnimate() override;
    void OnPlace(Placement& placement) const override;

    Rect Area() const override;
    void Press(bool isDown) override;
    void Click() override;

    /// A button that is not interactable is greyed out. It still keeps presses from what lies behind it.
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool interactable);

    /// The sound group of a click; none when empty.
    std::string sound = "Tap";
    float pressedScale = 0.92f;

private:
    void ShowFace();

    bool isInteractable = true;
    /// The sprite that shows `disabledImage` in place of `normalImage`; by default the object's own.
    Ref<Sprite> face;
    ImagePtr disabledImage;
    ImagePtr normalImage;

    bool isPressed = false;
    float squash = 1;
};

}  // namespace VeskGame
