/*
 * Counts unscaled time and turns to the next child once `seconds` have passed; a turn from outside
 * restarts the count as well.
 */
#include "standins/ads/TipDeck.h"

#include "runtime/scene/FieldList.h"
#include "runtime/scene/Time.h"

namespace VeskGame {

REGISTER_COMPONENT(TipDeck);

void TipDeck::Fields(FieldList& fields) {
    fields.Add("seconds", seconds);
}

void TipDeck::OnTick() {
    shownFor += Time::UnscaledDelta();
    if (seconds > 0 && shownFor >= seconds) {
        TurnTo(current + 1);
    }
}

void TipDeck::TurnTo(size_t number) {
    current = number;
    shownFor = 0;
    const std::vector<Object*> tips = Owner().Children();
    for (size_t index = 0; index < tips.size(); ++index) {
        // `current` itself never wraps: with 3 children, number 4 shows index 1. Without children
        // the loop does not run, so nothing is divided by zero.
        tips[index]->SetActive(index == current % tips.size());
    }
}

}  // namespace VeskGame
