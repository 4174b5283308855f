#pragma once

#include "runtime/animation/TweenAlpha.h"
#include "runtime/scene/Object.h"

namespace VeskGame {
inline namespace GlobalFunctions {

/// These two show the object and run its alpha tween, with `finished` as the tween's only handler.
TweenAlpha& FadeIn(Object& object, Callback<> finished, float duration);
TweenAlpha& FadeOut(Object& object, Callback<> finished, float duration);

/// Plays the object's first tween from its beginning, when there is an object and a tween.
void ReplayTween(const Ref<Object>& object);

}  // namespace GlobalFunctions
}  // namespace VeskGame
