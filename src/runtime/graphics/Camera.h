#pragma once

#include "runtime/base/Math.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// A view centred on its object. The UI camera shows what lies beneath its object, in front of all else; the main
/// camera shows the rest. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    /// Null when there is none.
    static Camera* Main();
    static Camera* Ui();
    /// The camera that shows an object.
    static Camera* Of(const Object& object);

    void Fields(FieldList& fields) override;
    void OnActivate() override;
    void OnPlace(Placement& placement) const override;

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreen() * world; }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse() * screen; }
    /// The part of the world that the screen shows.
    Rect View() const;
    /// The length of one canvas pixel: 1 in the UI and 0.01 in the play field.
    float UnitsPerPixel() const;

    float unitsAcross = 10.8f;
    bool isUi = false;
};

}  // namespace VeskGame
