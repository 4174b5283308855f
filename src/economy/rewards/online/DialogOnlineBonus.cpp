/*
 * Keeps the open dialog of play-time rewards current. A one-second timer and the
 * ONLINE_BONUS_CHANGED message both lead to Refresh, which redraws the steps and the clock of
 * today's play time.
 */
#include "economy/rewards/online/DialogOnlineBonus.h"

#include "core/app/DataProxyManager.h"
#include "core/common/DurationTexts.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolLang.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "economy/rewards/online/WidgetOnlineBonusList.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogOnlineBonus);

void DialogOnlineBonus::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Optional("bonusList", bonusList);
    fields.Optional("labelPlayed", labelPlayed);
}

void DialogOnlineBonus::OnBegin() {
    DialogBase::OnBegin();
    AddAction(AppActionId::ONLINE_BONUS_CHANGED, this, &DialogOnlineBonus::Refresh);
    // Time goes on counting while the dialog is open.
    WidgetTimer& timer = *GetTimer(Owner());
    timer.OnTimeOut = Bind(this, &DialogOnlineBonus::Refresh);
    timer.RunTimerForever(1);
}

void DialogOnlineBonus::OnShow() {
    // Begins a new reward day if one has come, which sets today's seconds back to 0 before the
    // player reads them.
    GetProxy<OnlineBonusProxy>()->RefreshPeriod();
}

void DialogOnlineBonus::Refresh() {
    if (bonusList) {
        bonusList->Refresh();
    }
    // The cast drops the fraction, so 59.9 seconds still show as 59.
    SetText(labelPlayed, ToolLang::GetMsg("LANG_Online_Played", ToClock(static_cast<int>(Settings().TodayOnlineSec))));
}

}  // namespace VeskGame
