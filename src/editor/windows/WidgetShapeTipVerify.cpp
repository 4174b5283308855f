/*
 * Waits `verifyTime` while the editor is in verify mode, then checks the level and saves it.
 * `Verify` runs at the start and on each mode change, and either starts the wait or cancels it; a
 * failure message cancels it too. A wait that runs out leads to one of three ends: the test play
 * fails, the success panel appears, or a notice offers another test play because the save failed.
 */
#include "editor/windows/WidgetShapeTipVerify.h"

#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/events/AppActionId.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "editor/levels/GateEditorProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

using GlobalConsts::EditorModeTypes;

REGISTER_COMPONENT(WidgetShapeTipVerify);

void WidgetShapeTipVerify::Fields(FieldList& fields) {
    fields.Add("goVerifying", goVerifying);
    fields.Add("goSucc", goSucc);
    fields.Add("goBtnContinue", goBtnContinue);
    fields.Add("verifyTime", verifyTime);
}

void WidgetShapeTipVerify::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnContinue, this, [] { GetProxy<GateEditorProxy>()->EnterMode(EditorModeTypes::LevelMode); });
    AddAction(AppActionId::EDITOR_MODE_CHANGED, this, &WidgetShapeTipVerify::Verify);
    // At once, since a shape may reach the sea in this very frame.
    AddAction(AppActionId::EDITOR_MODE_FAIL, this, &WidgetShapeTipVerify::Cancel, true);
    // The mode may have been entered before this widget subscribed, so the current one is checked
    // once here.
    Verify();
}

void WidgetShapeTipVerify::Verify() {
    const GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    if (!editor.IsInMode(EditorModeTypes::VerifyMode) || editor.IsPlayFail) {
        Cancel();
        return;
    }
    goVerifying->SetActive(true);
    goSucc->SetActive(false);
    DelayDoAction(Owner(), Bind(this, &WidgetShapeTipVerify::OnVerifyTimeOut), verifyTime);
}

void WidgetShapeTipVerify::Cancel() {
    // Without this a wait from a mode already left would still run out, and would check and save
    // the level.
    GetTimer(Owner())->Reset();
    Hide();
}

void WidgetShapeTipVerify::OnVerifyTimeOut() {
    GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    goVerifying->SetActive(false);
    if (!editor.VerifyGateData()) {
        Log::Info("验证失败！");
        editor.FailTestPlay();
        return;
    }
    Log::Info("验证成功，开始保存数据");
    editor.ModePlay.Pause();
    if (editor.SaveGate(editor.CurrGateType, editor.CurrChapterId)) {
        goSucc->SetActive(true);
    } else {
        // The level passed its test: only the disk failed, and the test play may be tried again.
        Hide();
        ShowNotSavedNotice(Bind(this, [] { GetProxy<GateEditorProxy>()->EnterMode(EditorModeTypes::PlayMode); }));
    }
}

}  // namespace VeskGame
