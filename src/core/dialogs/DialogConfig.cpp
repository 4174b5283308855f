/*
 * Turns clicks into switches on the account, and redraws the on and off pairs whenever
 * `SETTING_CHANGED` arrives, so the click handlers leave the look alone. The repair button runs a
 * chain through the one confirm dialog: a question, a notice without buttons during the work, and
 * then the result.
 */
#include "core/dialogs/DialogConfig.h"

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "economy/shop/IAPManager.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

void ShowSwitch(const Ref<Object>& on, const Ref<Object>& off, bool isOn) {
    SetActive(on, isOn);
    SetActive(off, !isOn);
}

void CloseConfirm(bool) {
    CloseDialog(PanelId::Dialog_Confirm);
}

/// Without an OK callback it has no buttons.
ConfirmDialogData RepairNotice(const std::string& key, const Callback<bool>& onOk) {
    const bool hasButtons = static_cast<bool>(onOk);
    // One flag drives both button switches, so a notice has OK and cancel together or neither. The
    // cancel callback has to close the dialog itself, because `AnswerDialogBase` leaves that to
    // it.
    return ConfirmDialogData::Create(ToolLang::GetMsg(ToolLang::LANG_Notice), ToolLang::GetMsg(key), onOk,
                                     hasButtons ? Callback<bool>(&CloseConfirm) : nullptr, hasButtons, hasButtons);
}

// A database error counts as a failed repair, so `Repair` still gets to replace its notice without
// buttons.
bool TryRepair() {
    try {
        return DBManager::Instance().RepairData();
    } catch (const Sql::Error& error) {
        Log::Exception(error, "RepairData");
        return false;
    }
}

/// The older save brings its own switches and its own time played.
void ApplyRepairedSettings() {
    GetProxy<OnlineBonusProxy>()->Setup();
    GetProxy<AccountProxy>()->UpdateAudio();
    GetProxy<AccountProxy>()->RefreshQuality();
    // Sent last, so that listeners find the audio and quality already brought up to date.
    SendAction(AppActionId::SETTING_CHANGED);
}

// Runs as the OK callback of the question. The steps after the attempt are taken whether or not it
// succeeded.
void Repair(bool) {
    OpenDialog(PanelId::Dialog_Confirm, RepairNotice(ToolLang::LANG_Data_Repairing, nullptr));
    GetProxy<AccountProxy>()->SaveDataOnExit();
    const bool isRepaired = TryRepair();
    // The older moment lacks what was bought since.
    if (auto* purchases = IAPManager::Instance()) {
        purchases->GrantRestoredOrders();
    }
    const std::string result = isRepaired ? ToolLang::LANG_Data_Repair_Done : "LANG_Data_Repair_Failed";
    // Passing a callback brings the buttons back, and here both of them close the dialog.
    OpenDialogLater(PanelId::Dialog_Confirm, RepairNotice(result, &CloseConfirm));
    ApplyRepairedSettings();
}

void AskToRepair() {
    OpenDialog(PanelId::Dialog_Confirm, RepairNotice(ToolLang::LANG_Data_Repair_Confirm, &Repair));
}

}  // namespace

REGISTER_COMPONENT(DialogConfig);

void DialogConfig::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Optional("goBtnSound", goBtnSound);
    fields.Optional("goBtnSoundOn", goBtnSoundOn);
    fields.Optional("goBtnSoundOff", goBtnSoundOff);
    fields.Optional("goBtnMusic", goBtnMusic);
    fields.Optional("goBtnMusicOn", goBtnMusicOn);
    fields.Optional("goBtnMusicOff", goBtnMusicOff);
    fields.Optional("goBtnQuality", goBtnQuality);
    fields.Optional("goBtnQualityOn", goBtnQualityOn);
    fields.Optional("goBtnQualityOff", goBtnQualityOff);
    fields.Optional("goBtnRepair", goBtnRepair);
}

void DialogConfig::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnSound, this, [] { GetProxy<AccountProxy>()->SwitchSound(); });
    OnClick(goBtnMusic, this, [] { GetProxy<AccountProxy>()->SwitchMusic(); });
    OnClick(goBtnQuality, this, [] { GetProxy<AccountProxy>()->SwitchQuality(); });
    OnClick(goBtnRepair, this, &AskToRepair);
    AddAction(AppActionId::SETTING_CHANGED, this, &DialogConfig::Refresh);
}

void DialogConfig::Refresh() {
    // Without an account the pairs keep the look they had.
    if (const auto account = GetProxy<AccountProxy>()->Account()) {
        ShowSwitch(goBtnSoundOn, goBtnSoundOff, account->IsSoundOnBool());
        ShowSwitch(goBtnMusicOn, goBtnMusicOff, account->IsMusicOnBool());
        ShowSwitch(goBtnQualityOn, goBtnQualityOff, account->IsQualityOnBool());
    }
}

}  // namespace VeskGame
