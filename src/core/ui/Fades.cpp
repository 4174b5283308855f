/*
 * Runs alpha tweens on objects: both fades go through Fade, which reuses the object's TweenAlpha
 * or adds one.
 */
#include "core/ui/Fades.h"

namespace VeskGame {
namespace {

TweenAlpha& Fade(Object& object, float from, float to, Callback<> finished, float duration) {
    object.SetActive(true);
    auto& tween = object.GetOrAddComponent<TweenAlpha>();
    tween.from = from;
    tween.to = to;
    tween.duration = duration;
    // Replaces the handler of an earlier fade, and like the other settings it is in place before
    // Restart.
    tween.onFinished.Set(std::move(finished));
    tween.Restart();
    return tween;
}

}  // namespace

inline namespace GlobalFunctions {

TweenAlpha& FadeIn(Object& object, Callback<> finished, float duration) {
    return Fade(object, 0, 1, std::move(finished), duration);
}

// Nothing here deactivates the object at the end; a caller that wants that does it in `finished`.
TweenAlpha& FadeOut(Object& object, Callback<> finished, float duration) {
    return Fade(object, 1, 0, std::move(finished), duration);
}

void ReplayTween(const Ref<Object>& object) {
    if (Tween* tween = object ? object->GetComponent<Tween>() : nullptr) {
        tween->Restart();
    }
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
