#pragma once

#include "core/common/GlobalConsts.h"
#include "play/modes/GameModeBase.h"

namespace VeskGame {

class Camera;
class WidgetShapeList;

/// The base of the four modes of level play.
class BattleModeBase : public GameModeBase {
public:
    explicit BattleModeBase(GlobalConsts::BattleModeTypes mode) : Mode(mode) {}

    virtual void RemoveEdgeTop(float edgeTop);
    virtual bool VerifyData();
    virtual void HandlerTouch(const Camera& /*battleCamera*/, const Object& /*touchArea*/, WidgetShapeList& /*tray*/) {}

    const GlobalConsts::BattleModeTypes Mode;
    ShapeParamDatas ParamDatas;

protected:
    /// The z of a shape that has its place, just behind the one that is held.
    static constexpr float PlacedDepth = 1;

    /// The parent of every shape in the level scene.
    static Object& ShapeRoot();
    /// Moves the records down with the play field, from under the screen's notch.
    void AddEdgeTop();
};

}  // namespace VeskGame
