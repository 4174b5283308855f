#pragma once

#include <vector>

#include "core/common/GlobalConsts.h"
#include "play/modes/GameModeBase.h"
#include "runtime/base/Math.h"

namespace VeskGame {

class Collider;
class WidgetShapesFixed;
class WidgetShapesFixedParam;

/// One stage of editing a level, with the shapes that belong to it.
class GateEditorModeBase : public GameModeBase {
public:
    explicit GateEditorModeBase(GlobalConsts::EditorModeTypes status) : Status(status) {}

    /// Whether what this mode holds is fit to be saved.
    virtual bool VerifyData() const;
    /// Runs in each frame in which a button is held over the field.
    virtual void HandlerTouch(Vec3 /*battlePos*/, WidgetShapesFixed& /*palette*/, WidgetShapesFixedParam& /*panel*/) {}

    /// The colliders under the pointer.
    static std::vector<Collider*> GetTouchItems();

    const GlobalConsts::EditorModeTypes Status;

protected:
    /// A shape on the editor's field that shows its number.
    WidgetShapeItem& CreateNumberedItem(std::shared_ptr<ShapeParamData> record);
    std::shared_ptr<ShapeParamData> NextRecord(const std::string& shapeId, TableConsts::BodyTypes bodyType) const;
};

/// The mode of the level page, which has no shapes.
class GateEditorModeLevel : public GateEditorModeBase {
public:
    GateEditorModeLevel() : GateEditorModeBase(GlobalConsts::EditorModeTypes::LevelMode) {}
};

/// The wait before saving, in which the played shapes must stay up and hold every target.
class GateEditorModeVerify : public GateEditorModeBase {
public:
    GateEditorModeVerify() : GateEditorModeBase(GlobalConsts::EditorModeTypes::VerifyMode) {}

    bool VerifyData() const override;
};

}  // namespace VeskGame
