/*
 * Watches for dynamic shapes that enter the trigger and announces the first one while checking is
 * on. IsChecking is the switch: a level change, a restart or the editor's play and verify modes
 * turn it on. A failure wait, a success, another editor mode or the announcement itself turns it
 * off.
 */
#include "play/scene/BattleGround.h"

#include "core/app/DataProxyManager.h"
#include "core/common/Coordinates.h"
#include "core/events/MessageBus.h"
#include "editor/levels/GateEditorProxy.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/physics/Collider.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(BattleGround);

void BattleGround::Fields(FieldList& fields) {
    fields.Add("groundRoot", groundRoot);
}

void BattleGround::OnBegin() {
    AddAction(AppActionId::EDITOR_MODE_CHANGED, this, &BattleGround::OnEditorModeChanged);
    AddAction(AppActionId::BATLLE_LEVEL_CHANGED, this, &BattleGround::OnLevelChanged, true);
    AddAction(AppActionId::BATLLE_LEVEL_RESTART, this, &BattleGround::OnLevelRestart);
    AddAction(AppActionId::BATTLE_PLAY_FAIL_WAIT, this, &BattleGround::OnPlayFailWait);
    AddAction(AppActionId::BATTLE_PLAY_SUCC, this, &BattleGround::OnPlaySucc);
    FitBattleEdgeTop(*groundRoot);
}

void BattleGround::OnTriggerEnter(Collider& other) {
    const Ref<WidgetShapeItem> shape = other.Owner().GetComponent<WidgetShapeItem>();
    if (!shape || shape->ParamData->BodyType != TableConsts::BodyTypes::Dynamic) {
        return;
    }
    // Set even while checking is off, so later shapes are marked too, though no action is sent for
    // them.
    shape->IsFailed = true;
    if (IsChecking) {
        // Turned off before the send, so a handler that turns checking on again is not overruled
        // afterwards.
        IsChecking = false;
        SendAction(AppActionId::BATTLE_SHAPE_GROUND_COLLIDER, shape);
    }
}

void BattleGround::OnEditorModeChanged() {
    const GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    IsChecking = editor.IsInMode(GlobalConsts::EditorModeTypes::PlayMode) ||
                 editor.IsInMode(GlobalConsts::EditorModeTypes::VerifyMode);
}

}  // namespace VeskGame
