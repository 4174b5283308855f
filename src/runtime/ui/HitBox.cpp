/*
 * Defines the area that takes presses and passes clicks to handlers with the object itself.
 */
#include "runtime/ui/HitBox.h"

#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(HitBox);

void HitBox::Fields(FieldList& fields) {
    fields.Add("padding", padding);
}

Rect HitBox::Area() const {
    const Rect box = Owner().Box();
    return {box.min - padding, box.max + padding};
}

void HitBox::Click() {
    onClick(Owner());
}

void OnClick(const Ref<Object>& button, Callback<Object&> handler) {
    // An empty reference is skipped silently, since the button is optional; an object without a
    // hit box is logged as an error.
    if (!button) {
        return;
    }
    if (auto* hitBox = button->GetComponent<HitBox>()) {
        hitBox->onClick.Add(std::move(handler));
    } else {
        Log::Error("{} cannot be clicked: it has no hit box", button->PathInScene());
    }
}

}  // namespace VeskGame
