#include "play/shapes/WidgetHunterBase.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

void WidgetHunterBase::Fields(FieldList& fields) {
    fields.Optional("goHunterEfx", goHunterEfx);
}

void WidgetHunterBase::ResetPrey() {
    GotPrey = nullptr;
    SetIsGotPrey(false);
}

void WidgetHunterBase::SetIsGotPrey(bool isGot) {
    if (IsGotPrey != isGot) {
        IsGotPrey = isGot;
        RefresEfx();
    }
}

void WidgetHunterBase::RefresEfx() {
    SetActive(goHunterEfx, IsGotPrey);
}

}  // namespace VeskGame
