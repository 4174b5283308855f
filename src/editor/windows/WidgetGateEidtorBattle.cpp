/*
 * Connects the toolbar's buttons, fields and messages to `GateEditorProxy`, which holds the open
 * level and the current mode. Clicks and messages are passed on as they come, while each tick
 * derives from the mode which panels are visible and forwards the pointer to the editor. The
 * widget keeps almost no state itself, so a mode change needs no extra call to update the visible
 * panels. Saving starts here with the pass time and hardness, then hands over to verify mode.
 */
#include "editor/windows/WidgetGateEidtorBattle.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/events/AppActionId.h"
#include "core/events/MessageBus.h"
#include "editor/levels/GateEditorProxy.h"
#include "editor/windows/WidgetShapeTipFail.h"
#include "editor/windows/WidgetShapeTipVerify.h"
#include "editor/windows/WidgetShapesFixed.h"
#include "editor/windows/WidgetShapesFixedParam.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Input.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopupList.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Toggle.h"

namespace VeskGame {
namespace {

using GlobalConsts::EditorModeTypes;

GateEditorProxy& Editor() {
    return *GetProxy<GateEditorProxy>();
}

}  // namespace

REGISTER_COMPONENT(WidgetGateEidtorBattle);

void WidgetGateEidtorBattle::Fields(FieldList& fields) {
    fields.Add("goBtnBack", goBtnBack);
    fields.Add("goBtnReset", goBtnReset);
    fields.Add("goBtnSave", goBtnSave);
    fields.Add("goBtnPlayMode", goBtnPlayMode);
    fields.Add("goToggleOldLevel", goToggleOldLevel);
    fields.Add("goBtnClearSelect", goBtnClearSelect);
    fields.Add("goBtnDelete", goBtnDelete);
    fields.Add("goBtnMakeTarget", goBtnMakeTarget);
    fields.Add("goFixedTip", goFixedTip);
    fields.Add("goPlayTip", goPlayTip);
    fields.Add("meteoriteHardPopupList", meteoriteHardPopupList);
    fields.Add("goMeteoriteHard", goMeteoriteHard);
    fields.Add("goTopPanel", goTopPanel);
    fields.Add("goSelectPanel", goSelectPanel);
    fields.Add("labelLevel", labelLevel);
    fields.Add("inputPassTime", inputPassTime);
    fields.Add("widgetShapesFixedParam", widgetShapesFixedParam);
    fields.Add("widgetShapesFixed", widgetShapesFixed);
    fields.Add("widgetShapeTipFail", widgetShapeTipFail);
    fields.Add("widgetShapeTipVerify", widgetShapeTipVerify);
    fields.Add("touchArea", touchArea);
}

void WidgetGateEidtorBattle::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnBack, this, [] { Editor().BackMode(); });
    OnClick(goBtnReset, this, [] { Editor().ResetMode(); });
    OnClick(goBtnSave, this, &WidgetGateEidtorBattle::OnBtnSaveClick);
    OnClick(goBtnPlayMode, this, &WidgetGateEidtorBattle::OnBtnPlayModeClick);
    OnClick(goToggleOldLevel, this, &WidgetGateEidtorBattle::ShowOldLevel);
    OnClick(goBtnClearSelect, this, [] { Editor().CurrMode->ActiveItem(nullptr); });
    OnClick(goBtnDelete, this, [] { Editor().CurrMode->DeleteActived(); });
    OnClick(goBtnMakeTarget, this, &WidgetGateEidtorBattle::OnBtnMakeTargetClick);
    // Remembers whether the press began on the field itself; `UpdateTouch` relies on it.
    touchArea->onPress.Add(Bind(this, [this](bool isDown) { isFieldPressed = isDown; }));
    AddAction(AppActionId::EDITOR_MODE_FAIL, this, &WidgetGateEidtorBattle::OnModeFail);
    AddAction(AppActionId::EDITOR_SHAPE_PARAM_CHANGED, this, &WidgetGateEidtorBattle::OnShapeParamChanged);
    AddAction(AppActionId::EDITOR_SHAPE_DROP_CHANGED, this, &WidgetGateEidtorBattle::ShowMeteoriteHard);
    // Both messages end a test play in the same way, through `OnShapeLost`.
    AddAction(AppActionId::BATTLE_SHAPE_GROUND_COLLIDER, this, &WidgetGateEidtorBattle::OnShapeLost);
    AddAction(AppActionId::BATLLE_HURT_CHANGED, this, &WidgetGateEidtorBattle::OnShapeLost);
    SteupMeteoriteHard();
}

// The stored hardness counts from 1 and the list from 0, so hardness 3 selects `items[2]`. A value
// beyond the list is clamped: 7 with five items selects the fifth. The list needs at least one
// item, as `std::clamp` requires an upper bound no lower than 1.
void WidgetGateEidtorBattle::SteupMeteoriteHard() {
    const auto& gate = Editor().CurrGateData;
    const auto& items = meteoriteHardPopupList->items;
    const int hard = std::clamp(gate ? gate->MeteoriteHard : 1, 1, static_cast<int>(items.size()));
    meteoriteHardPopupList->SetValue(items.at(hard - 1));
}

void WidgetGateEidtorBattle::OnTick() {
    UpdateUI();
    UpdateTouch();
}

void WidgetGateEidtorBattle::ShowAndRefresh() {
    Show();
    // Set before `Refresh`, which hands the toggle's value on to the fixed mode. A plain `Refresh`
    // keeps the user's choice.
    goToggleOldLevel->GetComponent<Toggle>()->SetValue(true);
    Refresh();
}

// Without an open level only the toggle is hidden; the number, pass time and hardness keep what
// they last showed.
void WidgetGateEidtorBattle::Refresh() {
    const auto& gate = Editor().CurrGateData;
    goToggleOldLevel->SetActive(gate.has_value());
    if (gate) {
        labelLevel->SetText(std::to_string(gate->Num));
        inputPassTime->SetText(std::to_string(gate->PassTime));
        SteupMeteoriteHard();
        ShowOldLevel();
    }
}

// Runs on each tick, so visibility set elsewhere on these objects lasts only until the next one. A
// failed play or verify mode hides all the editing panels, and the save button additionally needs
// a mode other than fixed placement.
void WidgetGateEidtorBattle::UpdateUI() {
    const bool isEditing = !Editor().IsPlayFail && !Editor().IsInMode(EditorModeTypes::VerifyMode);
    const bool isPlacing = Editor().IsInMode(EditorModeTypes::FixedMode);
    goBtnSave->SetActive(isEditing && !isPlacing);
    goTopPanel->SetActive(isEditing);
    goSelectPanel->SetActive(isEditing);
    widgetShapesFixedParam->Owner().SetActive(isEditing);
    widgetShapesFixed->Owner().SetActive(isEditing);
    // While the panels are hidden, the tips and the hardness list are left as they were.
    if (isEditing) {
        goFixedTip->SetActive(isPlacing);
        goPlayTip->SetActive(!isPlacing);
        ShowMeteoriteHard();
    }
}

void WidgetGateEidtorBattle::UpdateTouch() {
    // A press that began on a slider or an open menu stays theirs, wherever it is dragged.
    if (isFieldPressed || !Input::Current().IsHeld()) {
        // The call is also made while nothing is held, so the editor hears of the pointer between
        // presses too.
        Editor().UpdateTouch(touchArea->Owner(), *widgetShapesFixed, *widgetShapesFixedParam);
    }
}

// The hardness choice is offered only while the play mode's level contains an egg.
void WidgetGateEidtorBattle::ShowMeteoriteHard() {
    goMeteoriteHard->SetActive(Editor().ModePlay.IsContainEgg());
}

void WidgetGateEidtorBattle::ShowOldLevel() {
    Editor().ModeFixed.ShowTip(goToggleOldLevel->GetComponent<Toggle>()->Value());
}

// Play mode is entered only when the placed shapes pass `VerifyData`. Otherwise the mode stays the
// same, and the callback clears the failure flag, which brings back the panels that `UpdateUI`
// hides.
void WidgetGateEidtorBattle::OnBtnPlayModeClick() {
    if (Editor().ModeFixed.VerifyData()) {
        Editor().EnterMode(EditorModeTypes::PlayMode);
    } else {
        Editor().PlayFail([] { Editor().IsPlayFail = false; });
    }
}

void WidgetGateEidtorBattle::OnBtnMakeTargetClick() {
    const auto& played = Editor().ModePlay.AddedItems;
    if (!Editor().IsInMode(EditorModeTypes::PlayMode)) {
        Log::Error("只有play模式下可使用此按钮！");
    } else if (played.empty()) {
        Log::Error("当前没有可依附的方块！");
    } else {
        // The last of the added items becomes the target; the check for an empty list above is
        // what makes `back()` valid.
        Editor().ModeFixed.MakeTargetItem(*played.back());
    }
}

// Takes over the settings and sends the level to verification. The pass time is checked first, so
// that `0`, `-3` or `abc` leaves the level and the mode untouched.
void WidgetGateEidtorBattle::OnBtnSaveClick() {
    const auto passTime = ParseInt(inputPassTime->Text());
    if (!passTime || *passTime <= 0) {
        Log::Error("过关时长设定失败 passTime={}", inputPassTime->Text());
        return;
    }
    // `value()` throws when no level is open.
    Editor().CurrGateData.value().PassTime = *passTime;
    // The reverse of `SteupMeteoriteHard`: list index 2 is handed on as hardness 3. It comes
    // before the change to verify mode.
    Editor().PreSavePosParam(meteoriteHardPopupList->Index() + 1);
    widgetShapeTipVerify->Show();
    Editor().EnterMode(EditorModeTypes::VerifyMode);
}

// The message carries the callback of whoever reported the failure, and the tip receives it.
void WidgetGateEidtorBattle::OnModeFail(const Message& message) {
    widgetShapeTipFail->Show(message.As<Callback<>>());
}

// The panel's parameters go to the selected shape; with none selected the change is dropped.
void WidgetGateEidtorBattle::OnShapeParamChanged() {
    if (const auto& selected = Editor().CurrMode->ActivedItem) {
        selected->SaveControlParam(widgetShapesFixedParam->ParamData);
    }
}

void WidgetGateEidtorBattle::OnShapeLost() {
    Editor().FailTestPlay();
}

}  // namespace VeskGame
