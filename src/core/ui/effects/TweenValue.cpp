/*
 * Turns the factor of each update into a number between the two ends, and stores it before calling
 * the listener.
 */
#include "core/ui/effects/TweenValue.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(TweenValue);

void TweenValue::Fields(FieldList& fields) {
    Tween::Fields(fields);
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Keep(Value);
}

void TweenValue::OnUpdate(float factor, bool) {
    Value = std::lerp(from, to, factor);
    onUpdate(Value);
}

}  // namespace VeskGame
