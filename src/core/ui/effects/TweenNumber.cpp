/*
 * Runs a tween whose value is written to a label as a whole number on every update. Begin either
 * starts a count or hands new numbers to the one running on the same label.
 */
#include "core/ui/effects/TweenNumber.h"

#include "runtime/base/AppLocal.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"

namespace VeskGame {
namespace {

struct CountingSound {
    bool isWanted = false;
};

}  // namespace

REGISTER_COMPONENT(TweenNumber);

TweenNumber& TweenNumber::Begin(Label& label, float source, float target, bool isThousand, bool playsSound,
                                float duration) {
    isPlaySound() = playsSound;
    auto* tween = label.Owner().GetComponent<TweenNumber>();
    // A running count is not restarted: at factor 0.5, new ends of 100 and 200 make it go on from
    // 150.
    if (!tween || !tween->IsPlaying()) {
        tween = &Tween::Begin<TweenNumber>(label.Owner(), duration);
    }
    tween->from = source;
    tween->to = target;
    tween->duration = duration;
    tween->targetLabel = label;
    tween->IsThousand = isThousand;
    return *tween;
}

bool& TweenNumber::isPlaySound() {
    return AppLocal<CountingSound>().isWanted;
}

void TweenNumber::Fields(FieldList& fields) {
    TweenValue::Fields(fields);
    fields.Optional("targetLabel", targetLabel);
    fields.Add("IsThousand", IsThousand);
}

void TweenNumber::OnUpdate(float factor, bool finished) {
    TweenValue::OnUpdate(factor, finished);
    // The cast drops the fraction, so 7.9 shows as 7 while counting up, and the target appears
    // only once it is reached.
    const auto number = static_cast<std::int64_t>(Value);
    SetText(targetLabel, IsThousand ? NumberText(number) : std::to_string(number));
    if (finished) {
        isPlaySound() = false;
    }
}

}  // namespace VeskGame
