/*
 * Opens the reward dialogs from the menu's buttons and keeps their badges current by asking the
 * proxies again and again. `OnBegin` wires the clicks and starts an endless timer on the menu's
 * own object; `Refresh` runs at its ticks and whenever the menu is activated. The menu stores no
 * badge state, so a claim made in a dialog shows at the next refresh.
 */
#include "economy/rewards/WidgetRewardMenu.h"

#include "core/app/DataProxyManager.h"
#include "core/common/GameTime.h"
#include "core/events/WidgetTimer.h"
#include "core/ui/UIController.h"
#include "economy/rewards/missions/DailyMissionProxy.h"
#include "economy/rewards/online/OnlineBonusProxy.h"
#include "economy/rewards/paid/CampaignProxy.h"
#include "economy/rewards/paid/MonthCardProxy.h"
#include "economy/rewards/paid/RebateProxy.h"
#include "economy/rewards/paid/RechargeProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

/// Time played and the server's clock change without a message, so the badges are looked at this often.
constexpr float RefreshSeconds = 1;

// Looks up "Badge" by name under the button, so renaming that object in the layout breaks the link
// without a compile error.
void ShowBadge(const Ref<Object>& button, bool isShown) {
    SetActive(button->Find("Badge"), isShown);
}

}  // namespace

REGISTER_COMPONENT(WidgetRewardMenu);

void WidgetRewardMenu::Fields(FieldList& fields) {
    fields.Add("goBtnMissions", goBtnMissions);
    fields.Add("goBtnOnlineBonus", goBtnOnlineBonus);
    fields.Add("goBtnMonthCard", goBtnMonthCard);
    fields.Add("goBtnRebate", goBtnRebate);
    fields.Add("goBtnFirstCharge", goBtnFirstCharge);
    fields.Add("goBtnCampaign", goBtnCampaign);
}

void WidgetRewardMenu::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnMissions, this, [] { OpenDialog(PanelId::Dialog_DailyMission); });
    OnClick(goBtnOnlineBonus, this, [] { OpenDialog(PanelId::Dialog_OnlineBonus); });
    OnClick(goBtnMonthCard, this, [] { OpenDialog(PanelId::Dialog_MonthCard); });
    OnClick(goBtnRebate, this, [] { OpenDialog(PanelId::Dialog_Rebate); });
    OnClick(goBtnFirstCharge, this, [] { OpenDialog(PanelId::Dialog_FirstChargeBonus); });
    // The only button that reports its click before its dialog opens, because the campaign's proxy
    // is told of visits through `CampaignClicked`.
    OnClick(goBtnCampaign, this, [] {
        GetProxy<CampaignProxy>()->CampaignClicked();
        OpenDialog(PanelId::Dialog_Campaign);
    });
    WidgetTimer& timer = *GetTimer(Owner());
    // The callback is set before the timer starts, so that no tick can pass without it.
    timer.OnTimeOut = Bind(this, &WidgetRewardMenu::Refresh);
    timer.RunTimerForever(RefreshSeconds);
}

// Runs about once a second while the timer does, so whatever is called here should stay cheap and
// free of side effects.
void WidgetRewardMenu::Refresh() {
    ShowBadge(goBtnMissions, GetProxy<DailyMissionProxy>()->IsAnyDrawEnable());
    ShowBadge(goBtnOnlineBonus, GetProxy<OnlineBonusProxy>()->IsDrawEnable());
    ShowBadge(goBtnMonthCard, GetProxy<MonthCardProxy>()->IsDrawEnable(TableConsts::MonthCardTypes::Month));
    ShowBadge(goBtnRebate, GetProxy<RebateProxy>()->IsDrawEnable());
    ShowBadge(goBtnFirstCharge, GetProxy<RechargeProxy>()->IsAnyDrawEnable());
    ShowBadge(goBtnCampaign, GetProxy<CampaignProxy>()->IsDayExpire());
    // Without the server's time the campaign's clock would count from 1970.
    goBtnCampaign->SetActive(ServerSec() > 0);
}

}  // namespace VeskGame
