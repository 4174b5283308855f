/*
 * Lets subclasses look for prey on every tick until a pass settles the hunter, and again after a
 * level change.
 */
#include "play/shapes/WidgetHunterBase.h"

#include "core/events/MessageBus.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

void WidgetHunterBase::Fields(FieldList& fields) {
    fields.Optional("goHunterEfx", goHunterEfx);
}

void WidgetHunterBase::OnBegin() {
    WidgetBase::OnBegin();
    AddAction(AppActionId::BATTLE_PLAY_SUCC, this, &WidgetHunterBase::OnPlaySucc, true);
    // A restart sends the same id as an entry.
    AddAction(AppActionId::BATLLE_LEVEL_CHANGED, this, &WidgetHunterBase::OnLevelChanged, true);
}

void WidgetHunterBase::OnTick() {
    if (!isSettled) {
        OnHunterUpdate();
    }
}

void WidgetHunterBase::ResetPrey() {
    // Cleared first, so a RefresEfx that runs from the next line already finds no prey.
    GotPrey = nullptr;
    SetIsGotPrey(false);
}

void WidgetHunterBase::SetIsGotPrey(bool isGot) {
    // Only a change refreshes the effect, so subclasses may call this every tick.
    if (IsGotPrey != isGot) {
        IsGotPrey = isGot;
        RefresEfx();
    }
}

void WidgetHunterBase::RefresEfx() {
    SetActive(goHunterEfx, IsGotPrey);
}

}  // namespace VeskGame
