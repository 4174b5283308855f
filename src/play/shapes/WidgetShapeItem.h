#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/common/GlobalConsts.h"
#include "core/data/tables/ClientROTableShape.h"
#include "play/levels/ShapeParamData.h"
#include "play/shapes/WidgetShapeBase.h"
#include "runtime/scene/Templates.h"

namespace VeskGame {

class Body;
class ContourPaint;
class Label;
class Skeleton;

/// One piece of a level: placed beforehand, dropped by the player, shown as a hint, or made in the editor.
class WidgetShapeItem : public WidgetShapeBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;

    /// Runs once, after `ParamData` is set.
    void Setup();
    /// Places, sizes and dresses the shape from `ParamData` and the flags below.
    void Refresh() override;
    void UpdateIndex();
    void FitOutline();
    void TipMode();

    void MoveToPos(Vec3 position);
    void LowDisplayLevel(float z);

    void PauseRigidbody2D();
    void ResumeRigidbody2D();
    bool IsInStatic() const;
    float Speed() const;

    void PreSavePosParam();
    /// Does nothing when no snapshot was taken.
    void RestorePreSavePosParam();
    void SavePosParam();
    void RemoveEdgeTop(float edgeTop);
    void SaveControlParam(const ShapeParamData& control);

    void PlayMonsterSound() const;
    /// Marks the shape of the object as failed, when it is one.
    static void MarkFailed(Object& object);

    std::string shapeId;

    std::shared_ptr<ShapeParamData> ParamData;
    std::optional<ShapeParamData> PreSaveParamData;
    std::optional<ClientROTableShape> ShapeRO;
    /// What the editor's selection tints.
    Ref<ContourPaint> ActivedColor;
    Ref<VeskGame::Skeleton> Skeleton;
    Ref<Body> RB2D;

    bool IsNumVisible = false;
    bool IsTipInBattle = false;
    bool IsTipInEditor = false;
    /// Turns the shape by its `Angle`, and not by its `Rotate`.
    bool IsOrigRotation = false;
    bool IsEnableMonsterSound = false;
    /// Cracked, spiked or fallen: such a shape is never shown as holding a target, and keeps the look of its fault.
    bool IsFailed = false;
    GlobalConsts::EditorMakeTypes MakeSrc = GlobalConsts::EditorMakeTypes::Unknown;

private:
    void SetupRO();
    void SetupEmotion();
    void SetupCap();

    void UpdateControl();
    void UpdatePosition();
    void UpdateSprite();

    void ShowHintLook(bool isHint);
    void TakePlaceInto(ShapeParamData& record) const;
    bool IsMovedByForces() const;

    Ref<Object> goIndex;
    Ref<Label> indexText;
    Ref<Object> goEmotionRoot;
    TemplatePath goEmotionTemplate;
    Ref<Object> goTipShapeRoot;
    Ref<ContourPaint> tipShape;
    Ref<Object> goNormalShapeRoot;
    Ref<ContourPaint> innerShape;
    Ref<Object> goScaleInner;
    Ref<ContourPaint> outlineShape;
    /// World units, of both sides together.
    float outlineWidth = 0.1f;
    Ref<Object> goThemeRoot;
    Ref<ContourPaint> themeShape;
};

}  // namespace VeskGame
