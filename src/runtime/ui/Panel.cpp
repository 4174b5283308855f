#include "runtime/ui/Panel.h"

#include "runtime/graphics/Camera.h"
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
    if (clips && placement.camera) {
        placement.clip = placement.clip.Clipped(placement.camera->WorldToScreen() * placement.toWorld * Owner().Box());
    }
}

}  // namespace VeskGame
