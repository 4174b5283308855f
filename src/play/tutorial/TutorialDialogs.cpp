#include "play/tutorial/TutorialDialogs.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/common/GlobalConsts.h"
#include "core/events/WidgetTimer.h"
#include "online/analytics/AnalyticsProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogEggTutorial);
REGISTER_COMPONENT(DialogSwitchListTutorial);
REGISTER_COMPONENT(DialogBattleTutorial);

void TutorialDialog::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Optional("goOkBtn", goOkBtn);
}

void TutorialDialog::OnBegin() {
    DialogBase::OnBegin();
    OnClick(goOkBtn, this, &TutorialDialog::OnBtnOkClick);
}

void DialogBattleTutorial::Fields(FieldList& fields) {
    TutorialDialog::Fields(fields);
    fields.Add("timeDuration", timeDuration);
    fields.Optional("goFakeOkBtn", goFakeOkBtn);
    fields.Optional("labelTime", labelTime);
}

void DialogBattleTutorial::OnBegin() {
    TutorialDialog::OnBegin();
    WidgetTimer& timer = *GetTimer(Owner());
    // Both callbacks are set before the timer runs, so that no change or time-out can come before
    // its handler.
    timer.OnTimeOut = Bind(this, [this] { ShowOk(true); });
    timer.OnTimeChanged = Bind(this, &DialogBattleTutorial::OnTimeChanged);
    timer.RunTimer(timeDuration);
}

void DialogBattleTutorial::OnShow() {
    // The count-down runs only once, so a later show must not take the only way out away again.
    ShowOk(GetTimer(Owner())->IsTimeOut);
}

void DialogBattleTutorial::OnBtnOkClick() {
    AnalyticsProxy::LogEvent(GlobalConsts::ANALYTICS_EVENT_FirstBattle);
    TutorialDialog::OnBtnOkClick();
}

void DialogBattleTutorial::OnTimeChanged(const WidgetTimer& timer) {
    // Rounds up, so 2.1 seconds left reads "(3s)" and zero appears only once the time is used up.
    const int secondsLeft = static_cast<int>(std::ceil(timer.DurTime - timer.ElapsedTime));
    SetText(labelTime, fmt::format("({}s)", secondsLeft));
}

void DialogBattleTutorial::ShowOk(bool isWorking) {
    SetActive(goOkBtn, isWorking);
    SetActive(goFakeOkBtn, !isWorking);
}

}  // namespace VeskGame
