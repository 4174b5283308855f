/*
 * Shows the time left of the campaign as a clock that a timer redraws, and leads on to the window
 * where resources are bought.
 */
#include "economy/rewards/paid/DialogCampaign.h"

#include "core/app/DataProxyManager.h"
#include "core/common/DurationTexts.h"
#include "core/events/WidgetTimer.h"
#include "economy/rewards/paid/CampaignProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

// Shorter than the clock's step of one second, so a slightly late tick does not skip a second on
// screen.
constexpr float RefreshSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(DialogCampaign);

void DialogCampaign::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("goBtnBuy", goBtnBuy);
    fields.Add("coolDownLabel", coolDownLabel);
}

void DialogCampaign::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goBtnBuy, this, &DialogCampaign::OnBuyBtnClicked);
    WidgetTimer& timer = *GetTimer(Owner());
    timer.OnTimeOut = Bind(this, &DialogCampaign::RefreshShortTime);
    timer.RunTimerForever(RefreshSeconds);
}

void DialogCampaign::Refresh() {
    // The time is asked for anew at each tick, so delays of the timer do not add up.
    coolDownLabel->SetText(ToClock(GetProxy<CampaignProxy>()->LeftSec()));
}

void DialogCampaign::OnBuyBtnClicked() {
    BackToPrevPanel();
    OpenPanel(PanelId::Window_BuyResource);
}

}  // namespace VeskGame
