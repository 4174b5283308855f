/*
 * Converts points between cameras by way of screen pixels: one camera turns the point into pixels
 * and another turns these into its own world, with z set to 0. Other helpers move the play field
 * below the notch, test what the pointer touches, and turn or scale objects.
 */
#include "core/common/Coordinates.h"

#include "core/ui/SafeArea.h"
#include "runtime/base/AppLocal.h"
#include "runtime/graphics/Camera.h"
#include "runtime/system/Input.h"
#include "runtime/system/Screen.h"
#include "runtime/ui/UiEvents.h"

namespace VeskGame {
inline namespace GlobalFunctions {

Vec3 ConvertMousePosToUI(Vec2 screenPoint) {
    return {Camera::Ui()->ScreenToWorld(screenPoint), 0};
}

Vec3 ConvertMousePosToBattlePos(const Camera& playCamera, Vec2 screenPoint) {
    return {playCamera.ScreenToWorld(screenPoint), 0};
}

Vec3 ConvertUIToBattlePos(const Camera& playCamera, Vec3 uiPoint) {
    return ConvertMousePosToBattlePos(playCamera, Camera::Ui()->WorldToScreen(uiPoint));
}

Vec3 ConvertBattlePosToUI(const Camera& playCamera, Vec3 playPoint) {
    return ConvertMousePosToUI(playCamera.WorldToScreen(playPoint));
}

Vec3 WorldDeltaByScreenDelta(Vec2 screenDelta) {
    const Ref<Camera> camera = Camera::Main();
    return {camera->WorldToScreen().Inverse().Direction(-screenDelta), 0};
}

float GetBattleEdgeTop() {
    const int inset = SafeAreaScreen::GetSafeEdge2().top;
    return inset == 0 ? 0 : WorldDeltaByScreenDelta({0, inset}).y;
}

// Adds to the present position, so a second call moves the object down again.
void FitBattleEdgeTop(Object& object) {
    object.SetWorldPosition(object.WorldPosition() + Vec3(0, GetBattleEdgeTop(), 0));
}

Rect AbsoluteBounds(const Object& area) {
    // A box of no size adds nothing, so that a bare container is measured by its shown children
    // alone.
    Rect bounds = area.size == Vec2(0) ? Rect::Nothing() : area.WorldBox();
    for (const Object* child : area.Children()) {
        if (child->IsActive()) {
            bounds = bounds.Joined(AbsoluteBounds(*child));
        }
    }
    return bounds;
}

bool IsInRect(const Object& area, Vec2 uiPoint) {
    return AbsoluteBounds(area).Contains(uiPoint);
}

bool IsTouchOnUIArea(const Object& object) {
    const auto hits = UiEvents::HitBoxesAt(Input::Current().Pointer());
    return hits.size() == 1 && &hits.front()->Owner() == &object;
}

// The sign of z turns on each call, whatever isUp is: (10, 0, 30) turned down gives (10, 180,
// -30).
Vec3 ChangeUp(Vec3 rotation, bool isUp) {
    return {rotation.x, isUp ? 0 : 180, -rotation.z};
}

Vec3 ResetRotationZ(Vec3 rotation) {
    return {rotation.x, rotation.y, 0};
}

Vec3 GetItemPreviewFitScale() {
    struct PreviewFit {
        // A screen of 1080 by 1920 gives 9 * 1920 / (8 * 1080) = 2.
        float scale = 9 * Screen::Size().y / (8 * Screen::Size().x);
    };
    return {Vec2(AppLocal<PreviewFit>().scale), 1};
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
