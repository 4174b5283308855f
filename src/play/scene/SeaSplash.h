#pragma once

#include "runtime/scene/Templates.h"

namespace VeskGame {

/// Makes a splash on the surface wherever something enters its object's trigger.
class SeaSplash : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnTriggerEnter(Collider& other) override;

private:
    TemplatePath effect;
    /// The parent of the splashes, at the height of the surface.
    Ref<Object> surface;
};

}  // namespace VeskGame
