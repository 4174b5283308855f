#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The base of the roles that answer a knock with a short-lived copy of a hidden effect.
class WidgetEfxBase : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

protected:
    /// Shows a copy upright at a point of the world, under the dock or, without one, beside the shape.
    void ShowEfx(Vec3 point) const;

private:
    Ref<Object> goEfxDock;
    Ref<Object> goEfxTemplate;
};

}  // namespace VeskGame
