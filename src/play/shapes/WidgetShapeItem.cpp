/*
 * Turns the record in ParamData into a shape of the level, and writes the shape's place back into
 * it. Setup fetches the table row, adds the face and prepares the roles, and then Refresh applies
 * size, place, look and label. RB2D is taken at creation and cleared when the body is removed, so
 * the physics methods test it first. ParamData must be set before Setup, as its steps read it
 * unchecked.
 */
#include "play/shapes/WidgetShapeItem.h"

#include "core/app/DataProxyManager.h"
#include "core/services/ToolAudio.h"
#include "economy/items/SkinProxy.h"
#include "play/levels/BattleProxy.h"
#include "play/shapes/WidgetHunterBase.h"
#include "play/shapes/WidgetPreyBase.h"
#include "runtime/animation/BehaviourTree.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/ContourPaint.h"
#include "runtime/physics/Body.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

constexpr float HintDepth = 2;
/// What is left of the body's picture on a shape that is thinner than its outline.
constexpr float SmallestInner = 0.01f;

template <class T>
void RemoveComponent(Object& object) {
    if (T* component = object.GetComponent<T>()) {
        component->Destroy();
    }
}

}  // namespace

REGISTER_COMPONENT(WidgetShapeItem);

void WidgetShapeItem::Fields(FieldList& fields) {
    fields.Add("shapeId", shapeId);
    fields.Optional("goIndex", goIndex);
    fields.Optional("indexText", indexText);
    fields.Optional("goEmotionRoot", goEmotionRoot);
    fields.Add("goEmotionTemplate", goEmotionTemplate);
    fields.Optional("goTipShapeRoot", goTipShapeRoot);
    fields.Optional("tipShape", tipShape);
    fields.Optional("goNormalShapeRoot", goNormalShapeRoot);
    fields.Optional("innerShape", innerShape);
    fields.Optional("goScaleInner", goScaleInner);
    fields.Optional("outlineShape", outlineShape);
    fields.Add("outlineWidth", outlineWidth);
    fields.Optional("goThemeRoot", goThemeRoot);
    fields.Optional("themeShape", themeShape);
}

void WidgetShapeItem::OnCreate() {
    RB2D = Owner().GetComponent<Body>();
}

// The order matters: UpdateControl, within Refresh, needs the row from SetupRO, and SetupCap may
// take away the body that the later steps ask for.
void WidgetShapeItem::Setup() {
    SetupRO();
    SetupEmotion();
    SetupCap();
    Refresh();
}

void WidgetShapeItem::SetupRO() {
    ShapeRO = GetProxy<BattleProxy>()->GetShapeRO(ParamData->Id);
    if (!ShapeRO) {
        Log::Error("the shape {} has no row", ParamData->Id);
    }
}

void WidgetShapeItem::SetupEmotion() {
    if (!goEmotionRoot || !goEmotionTemplate) {
        return;
    }
    Object* face = Templates::Instantiate(goEmotionTemplate.path, *goEmotionRoot);
    // The type is qualified because the member Skeleton hides the class of that name here.
    Skeleton = face ? face->GetComponent<VeskGame::Skeleton>() : nullptr;
    const std::string skin = GetProxy<SkinProxy>()->GetFaceSkinName();
    if (skin.empty()) {
        Log::Error("皮肤为空错误！");
    } else if (Skeleton) {
        Skeleton->SetSkin(skin);
    }
}

void WidgetShapeItem::SetupCap() {
    if (auto* prey = Owner().GetComponent<WidgetPreyBase>()) {
        prey->Setup();
        // The prey's Setup has destroyed the body, so the reference to it must go too.
        RB2D = nullptr;
    }
    // All components are walked because a shape may carry more than one hunter.
    for (Component* component : Owner().Components()) {
        if (auto* hunter = dynamic_cast<WidgetHunterBase*>(component)) {
            hunter->Setup();
        }
    }
}

// UpdatePosition has the last word on the angle: with Angle 30 and Rotate 75 the shape ends at 75,
// or at 30 if IsOrigRotation is set. UpdateSprite follows it because a hint changes the depth that
// UpdatePosition has just set.
void WidgetShapeItem::Refresh() {
    UpdateControl();
    UpdatePosition();
    UpdateSprite();
    UpdateIndex();
}

void WidgetShapeItem::UpdateControl() {
    const bool isOnlyWidth = ShapeRO && ShapeRO->IsOnlyWidthBool();
    // For a shape with only a width, Width 3 and Height 5 give the scale (3, 3). Without a row
    // both values are used.
    Owner().scale = {ParamData->Width, isOnlyWidth ? ParamData->Width : ParamData->Height};
    FitOutline();
    Owner().SetWorldAngle(ParamData->Angle);
}

void WidgetShapeItem::UpdatePosition() {
    MoveToPos(ParamData->Pos);
    Owner().SetWorldAngle(IsOrigRotation ? ParamData->Angle : ParamData->Rotate);
}

void WidgetShapeItem::UpdateSprite() {
    ShowHintLook(IsTipInBattle);
    if (IsTipInBattle) {
        LowDisplayLevel(HintDepth);
        // A hint in battle keeps its body but stops it, whereas a hint in the editor loses body
        // and collider below.
        PauseRigidbody2D();
        RemoveComponent<BehaviourTree>(Owner());
        return;
    }
    if (IsTipInEditor) {
        RemoveComponent<Collider>(Owner());
        RemoveComponent<Body>(Owner());
        RemoveComponent<BehaviourTree>(Owner());
        RB2D = nullptr;
    }
    if (themeShape) {
        themeShape->image = GetProxy<SkinProxy>()->GetDefaultTheme(themeShape->Owner().name);
    }
}

void WidgetShapeItem::ShowHintLook(bool isHint) {
    SetActive(goEmotionRoot, !isHint);
    SetActive(goThemeRoot, !isHint);
    SetActive(goNormalShapeRoot, !isHint);
    SetActive(goTipShapeRoot, isHint);
    ActivedColor = isHint ? tipShape : innerShape;
}

void WidgetShapeItem::UpdateIndex() {
    SetActive(goIndex, IsNumVisible);
    // The label counts from 1 while the object's name keeps the index from 0. Widening to 64 bits
    // first keeps the addition from overflowing a narrower index.
    SetText(indexText, std::to_string(std::int64_t{ParamData->Index} + 1));
    const std::string role = IsTipInBattle || IsTipInEditor ? "Tip" : NameOf(ParamData->BodyType);
    Owner().name = fmt::format("{}_{}_{}", role, ParamData->Index, ParamData->Id);
}

// Scales the inner picture so that the outline shows around it. With an outline 100 wide, an
// outlineWidth of 10 and an inner picture 60 wide, the factor is 90 / 60 = 1.5; a second run finds
// 90 / 90 = 1 and changes nothing.
void WidgetShapeItem::FitOutline() {
    if (!goScaleInner) {
        return;
    }
    const float angle = Owner().angle;
    // The bounds are measured upright, since those of a turned shape would be larger than its
    // sides. The angle is put back at the end.
    Owner().SetWorldAngle(0);
    const Rect inner = innerShape->WorldBounds();
    // An empty picture would mean a division by zero.
    if (!inner.IsEmpty()) {
        goScaleInner->scale *=
            glm::max(outlineShape->WorldBounds().Size() - outlineWidth, SmallestInner) / inner.Size();
    }
    Owner().angle = angle;
}

void WidgetShapeItem::TipMode() {
    IsTipInBattle = true;
    Refresh();
}

void WidgetShapeItem::MoveToPos(Vec3 position) {
    Owner().SetWorldPosition(position);
}

void WidgetShapeItem::LowDisplayLevel(float z) {
    MoveToPos({Vec2(Owner().WorldPosition()), z});
}

void WidgetShapeItem::PauseRigidbody2D() {
    if (RB2D) {
        // A kinematic body also makes IsInStatic true and Speed 0, until ResumeRigidbody2D makes
        // it dynamic again.
        RB2D->SetKind(BodyKind::Kinematic);
        RB2D->SetSimulated(false);
    }
}

void WidgetShapeItem::ResumeRigidbody2D() {
    if (RB2D) {
        RB2D->SetKind(BodyKind::Dynamic);
        RB2D->SetSimulated(true);
    }
}

void WidgetShapeItem::MarkFailed(Object& object) {
    if (auto* shape = object.GetComponent<WidgetShapeItem>()) {
        shape->IsFailed = true;
    }
}

bool WidgetShapeItem::IsMovedByForces() const {
    return RB2D && RB2D->Kind() == BodyKind::Dynamic;
}

bool WidgetShapeItem::IsInStatic() const {
    // Zero velocity alone is not enough: a shape thrown upwards has it for an instant at the top,
    // so the body must be asleep as well.
    return !IsMovedByForces() || (RB2D->Velocity() == Vec2(0) && RB2D->IsSleeping());
}

float WidgetShapeItem::Speed() const {
    return IsMovedByForces() ? glm::length(RB2D->Velocity()) : 0;
}

void WidgetShapeItem::PreSavePosParam() {
    // The place goes into a copy of the record, and ParamData stays unchanged until
    // RestorePreSavePosParam copies everything back. The copy is kept, so it can be restored more
    // than once.
    TakePlaceInto(PreSaveParamData.emplace(*ParamData));
}

void WidgetShapeItem::RestorePreSavePosParam() {
    if (PreSaveParamData) {
        ParamData->CopyAllData(*PreSaveParamData);
    }
}

void WidgetShapeItem::SavePosParam() {
    TakePlaceInto(*ParamData);
}

void WidgetShapeItem::TakePlaceInto(ShapeParamData& record) const {
    record.Pos = Owner().WorldPosition();
    record.Rotate = Owner().WorldAngle();
}

void WidgetShapeItem::RemoveEdgeTop(float edgeTop) {
    // Only the record changes; the object moves when UpdatePosition next runs.
    ParamData->Pos.y -= edgeTop;
}

void WidgetShapeItem::SaveControlParam(const ShapeParamData& control) {
    ParamData->CopyControlData(control);
    // UpdatePosition is not called, so the shape keeps its place and is left at Angle rather than
    // Rotate.
    UpdateControl();
    UpdateSprite();
}

void WidgetShapeItem::PlayMonsterSound() const {
    if (IsEnableMonsterSound && Skeleton) {
        ToolAudio::PlaySound(Skeleton->AnimationName());
    }
}

}  // namespace VeskGame
