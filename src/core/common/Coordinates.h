#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

class Camera;

/// Conversions between screen pixels, the UI and the play field.
inline namespace GlobalFunctions {

Vec3 ConvertMousePosToUI(Vec2 screenPoint);
Vec3 ConvertMousePosToBattlePos(const Camera& playCamera, Vec2 screenPoint);
Vec3 ConvertUIToBattlePos(const Camera& playCamera, Vec3 uiPoint);
Vec3 ConvertBattlePosToUI(const Camera& playCamera, Vec3 playPoint);

/// The main camera's world point that lies that many pixels left of and below the world's origin.
Vec3 WorldDeltaByScreenDelta(Vec2 screenDelta);
/// How far the notch pushes the play field down: zero or negative.
float GetBattleEdgeTop();
void FitBattleEdgeTop(Object& object);

/// The upright bounds of the boxes of a UI area and of all that is shown beneath it.
Rect AbsoluteBounds(const Object& area);
bool IsInRect(const Object& area, Vec2 uiPoint);
/// True when the object's hit box is the only one under the pointer.
bool IsTouchOnUIArea(const Object& object);

/// A rotation is three angles in degrees, about x, y and z.
Vec3 ChangeUp(Vec3 rotation, bool isUp);
Vec3 ResetRotationZ(Vec3 rotation);

/// The scale of item previews in lists, computed from the screen's shape when it is first asked for.
Vec3 GetItemPreviewFitScale();

}  // namespace GlobalFunctions
}  // namespace VeskGame
