/*
 * Hides the effect template at the beginning and clones it for each ShowEfx, which places the copy
 * before switching it on and has it destroyed after half a second.
 */
#include "play/shapes/WidgetEfxBase.h"

#include "core/events/WidgetTimer.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {
namespace {

constexpr float EfxSeconds = 0.5f;

}  // namespace

void WidgetEfxBase::Fields(FieldList& fields) {
    fields.Optional("goEfxDock", goEfxDock);
    fields.Add("goEfxTemplate", goEfxTemplate);
}

void WidgetEfxBase::OnBegin() {
    WidgetBase::OnBegin();
    goEfxTemplate->SetActive(false);
}

void WidgetEfxBase::ShowEfx(Vec3 point) const {
    // The owner itself is never the parent, so its scale does not reach the copy.
    Object& effect = goEfxTemplate->Clone(goEfxDock ? *goEfxDock : *Owner().Parent());
    effect.SetWorldPosition(point);
    effect.SetWorldAngle(0);
    effect.SetActive(true);
    DestroyAfter(effect, EfxSeconds);
}

}  // namespace VeskGame
