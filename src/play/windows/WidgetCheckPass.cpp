/*
 * Runs a timed check that ends the level as passed or failed. Show starts the timer and tests for
 * a pass at once, and the test is repeated whenever the displayed second changes, so a pass can
 * come before the time is up. When the time runs out, ModeVerify alone decides. The battle's
 * success and fail-wait actions both lead to Reset, which readies the widget for the next check.
 */
#include "play/windows/WidgetCheckPass.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/services/ToolAudio.h"
#include "play/levels/BattleProxy.h"
#include "runtime/animation/TweenRotation.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetCheckPass);

void WidgetCheckPass::Fields(FieldList& fields) {
    fields.Add("labelSec", labelSec);
    fields.Optional("clockTween", clockTween);
}

// The widget begins only after its first show, which would be too late for an outcome in that same frame.
void WidgetCheckPass::OnCreate() {
    AddAction(AppActionId::BATTLE_PLAY_FAIL_WAIT, this, &WidgetCheckPass::Reset);
    AddAction(AppActionId::BATTLE_PLAY_SUCC, this, &WidgetCheckPass::Reset);
}

void WidgetCheckPass::Show(float duration) {
    Show();
    RunCheckTimer(duration);
    Verify();
    PlayMeteorite();
}

void WidgetCheckPass::Reset() {
    GetTimer(Owner())->Reset();
    PrevSec = 0;
    Hide();
}

void WidgetCheckPass::RunCheckTimer(float duration) {
    WidgetTimer& timer = *GetTimer(Owner());
    timer.OnTimeChanged = Bind(this, &WidgetCheckPass::OnTimeChanged);
    timer.OnTimeOut = Bind(this, &WidgetCheckPass::OnTimeOut);
    timer.RunTimer(duration);
    // PrevSec is not set here, so after a Reset the first time change still counts as a new second
    // and plays the tick.
    labelSec->SetText(NumberText(static_cast<int>(std::ceil(duration))));
    if (clockTween) {
        // The clock gets the timer's duration, so both run for the same time.
        clockTween->duration = duration;
        clockTween->Restart();
    }
}

void WidgetCheckPass::Verify() {
    BattleProxy& battle = *GetProxy<BattleProxy>();
    // An early pass needs both modes to agree and no meteorite in the level; OnTimeOut asks less.
    if (!battle.IsContainMeteorite() && battle.ModePlay->CheckPass() && battle.ModeVerify->CheckPass()) {
        Log::Info("所有元素都已经静止并且获得目标，过关!");
        battle.PlaySucc(false);
    }
}

void WidgetCheckPass::PlayMeteorite() {
    if (const BattleProxy& battle = *GetProxy<BattleProxy>(); battle.IsContainMeteorite()) {
        SendAction(AppActionId::BATTLE_PLAY_METEORITE, battle.CurrGateDataRO->MeteoriteHard);
    }
}

void WidgetCheckPass::OnTimeChanged(const WidgetTimer& timer) {
    // Rounding up shows 3 while 2.5 seconds are left. The last update may overshoot the duration,
    // and the lower bound then keeps the number at 0.
    const int seconds = std::max(0, static_cast<int>(std::ceil(timer.DurTime - timer.ElapsedTime)));
    // Limits the sound and the check to once per displayed number, however often the timer
    // reports.
    if (seconds != PrevSec) {
        PrevSec = seconds;
        labelSec->SetText(NumberText(seconds));
        ToolAudio::PlaySound("Tick");
        Verify();
    }
}

void WidgetCheckPass::OnTimeOut() {
    Log::Info("验证倒计时结束...");
    BattleProxy& battle = *GetProxy<BattleProxy>();
    if (battle.ModeVerify->CheckPass()) {
        Log::Info("已经获得目标，过关!");
        battle.PlaySucc(false);
    } else {
        Log::Info("未获得目标，失败!");
        battle.PlayFail(GlobalConsts::BattleFailTypes::LackPrey);
    }
}

}  // namespace VeskGame
