/*
 * Adds its depth to the order it is handed, so a panel of depth 5 inside one of depth 10 comes to
 * 15.
 */
#include "runtime/ui/Panel.h"

#include "runtime/graphics/Placement.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(Panel);

void Panel::Fields(FieldList& fields) {
    fields.Add("depth", depth);
    fields.Add("clips", clips);
}

void Panel::OnPlace(Placement& placement) const {
    placement.order += static_cast<float>(depth);
    if (clips) {
        placement.ClipTo(Owner().Box());
    }
}

}  // namespace VeskGame
