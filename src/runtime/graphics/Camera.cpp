/*
 * Scales the world so that `unitsAcross` fills the screen's width, and keeps the main and the UI
 * camera where the static getters find them. Activation fills these two places. An object with no
 * camera in its parents falls back on the main one, which may be null.
 */
#include "runtime/graphics/Camera.h"

#include "runtime/base/AppLocal.h"
#include "runtime/graphics/Placement.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

struct Cameras {
    Ref<Camera> main;
    Ref<Camera> ui;
};

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
    return AppLocal<Cameras>().main.Get();
}

Camera* Camera::Ui() {
    return AppLocal<Cameras>().ui.Get();
}

Camera* Camera::Of(const Object& object) {
    Camera* above = object.GetComponentInParents<Camera>();
    return above ? above : Main();
}

void Camera::Fields(FieldList& fields) {
    fields.Add("unitsAcross", unitsAcross);
    fields.Add("isUi", isUi);
}

void Camera::OnActivate() {
    // The camera activated last takes its place, so `isUi` must be set by then.
    auto& cameras = AppLocal<Cameras>();
    (isUi ? cameras.ui : cameras.main) = this;
}

void Camera::OnPlace(Placement& placement) const {
    if (isUi) {
        placement.camera = this;
        placement.order = 0;
    }
}

Affine Camera::WorldToScreen() const {
    const float pixelsPerUnit = Screen::Size().x / unitsAcross;
    // With 1080 pixels for 10.8 units, a unit takes 100 pixels; the shift puts the camera's own
    // position at mid-screen.
    const Vec2 origin = Screen::Size() / 2.0f - Vec2(Owner().WorldPosition()) * pixelsPerUnit;
    return Affine::From(origin, 0, Vec2(pixelsPerUnit));
}

Rect Camera::View() const {
    return Rect::Around(Owner().WorldPosition(), Screen::CanvasSize() * UnitsPerPixel());
}

float Camera::UnitsPerPixel() const {
    return unitsAcross / Screen::CanvasWidth;
}

}  // namespace VeskGame
