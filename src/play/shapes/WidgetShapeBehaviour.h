#pragma once

#include "play/shapes/WidgetShapeItem.h"

namespace VeskGame {

/// Keeps the shape of its object at hand for whatever gives that shape its behaviour.
class WidgetShapeBehaviour : public Component {
public:
    void OnCreate() override;

    Ref<WidgetShapeItem> ShapeItem;
};

}  // namespace VeskGame
