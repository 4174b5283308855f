/*
 * Tells which finger holds a touch area and where a finger is, both from the one pointer of
 * `Input`. Neither lookup fails: without a match it writes to the log and still gives the
 * pointer's place.
 */
#include "core/ui/look/DPadTouch.h"

#include "runtime/base/Log.h"
#include "runtime/system/Input.h"
#include "runtime/ui/UiEvents.h"

namespace VeskGame {

DPadTouch DPadTouch::GetTouch(const Ref<Object>& touchArea) {
    const HitBox* pressed = UiEvents::Current().Pressed();
    if (pressed && touchArea == &pressed->Owner()) {
        return {Input::Current().Pointer(), PointerFinger};
    }
    Log::Info("未找到合适touch，构造空touch");
    return {Input::Current().Pointer(), NoFinger};
}

Vec2 DPadTouch::GetTouch(int fingerId) {
    if (fingerId != PointerFinger || !Input::Current().IsHeld()) {
        Log::Info("未找到合适touch id，使用当前屏幕点击位置{}", fingerId);
    }
    return Input::Current().Pointer();
}

}  // namespace VeskGame
