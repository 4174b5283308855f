/*
 * Instantiates a shape from its template and gives it the parameters it needs to set itself up.
 */
#pragma once

#include "play/shapes/WidgetShapeItem.h"
#include "runtime/physics/Body.h"
#include "runtime/scene/Stage.h"

namespace VeskGame {

/// Puts a shape into the active scene, without a level around it.
inline WidgetShapeItem& AddShape(const std::string& id, Vec2 position, Vec2 scale = Vec2(1),
                                 TableConsts::BodyTypes bodyType = TableConsts::BodyTypes::Fixed) {
    const Ref<Object> object = Templates::Instantiate("Shape/" + id, Stage::Current().Scene());
    WidgetShapeItem& shape = *object->GetComponent<WidgetShapeItem>();
    // The body type goes in twice, here as the kind of the physics body and below in the
    // parameters; any type but Fixed becomes dynamic.
    shape.RB2D->SetKind(bodyType == TableConsts::BodyTypes::Fixed ? BodyKind::Static : BodyKind::Dynamic);
    shape.ParamData = std::make_shared<ShapeParamData>(
        ShapeParamData{.Id = id, .BodyType = bodyType, .Width = scale.x, .Height = scale.y, .Pos = {position, 1}});
    shape.Setup();
    return shape;
}

}  // namespace VeskGame
