/*
 * Drives the window shown after a win: Refresh redraws the stars, the level number, the offers,
 * the card for the extra chapters and the account's experience bar. The bar is more than display,
 * since a refresh first tries to claim the level's experience in a save transaction, and only a
 * claim that was saved is animated. While the bar runs, the buttons under goDelayRoot stay hidden,
 * and IsSliderPlaying keeps a further refresh from cutting the animation short. The buttons for
 * the next level and for a restart leave through one shared path, which may put an interstitial in
 * between.
 */
#include "play/windows/PanelGameWin.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/app/SceneLoader.h"
#include "core/common/GlobalVariables.h"
#include "core/common/Hierarchy.h"
#include "core/data/DBManager.h"
#include "core/ui/Fades.h"
#include "core/ui/UIController.h"
#include "core/ui/effects/TweenValue.h"
#include "online/ads/AdsProxy.h"
#include "play/levels/BattleProxy.h"
#include "play/windows/WinOffers.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {
namespace {

BattleProxy& Battle() {
    return *GetProxy<BattleProxy>();
}

float ShareOfLevel(int level, int experience) {
    // Dividing as floats keeps the fraction: 30 of 120 gives 0.25, where whole numbers would give
    // 0.
    return static_cast<float>(experience) / static_cast<float>(AccountProxy::GetNextLevelNeedExp(level));
}

void GoToExtraChapters() {
    ChangeScene(ChangeSceneData::Create(Stage::Current().SceneName(), GlobalConsts::Scene_Main,
                                        TableConsts::SceneChangeReasonTypes::UnlockDLC));
}

}  // namespace

REGISTER_COMPONENT(PanelGameWin);

void PanelGameWin::ShowStar(int star, const std::vector<Ref<Object>>& marks) {
    ShowFirst(marks, std::max(star, 1));
}

void PanelGameWin::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Optional("goExitBtn", goExitBtn);
    fields.Optional("goNextBtn", goNextBtn);
    fields.Optional("goRestartBtn", goRestartBtn);
    fields.Add("goDelayRoot", goDelayRoot);
    fields.Add("starWinList", starWinList);
    fields.Add("labelLevel", labelLevel);
    background.Fields(fields);
    fields.Add("offers", offers);
    fields.Add("goRootDLC", goRootDLC);
    fields.Add("goBtnDLC", goBtnDLC);
    fields.Add("goDLCStar", goDLCStar);
    fields.Add("labelDLCStar", labelDLCStar);
    fields.Add("labelUserLevel", labelUserLevel);
    fields.Add("sliderExp", sliderExp);
    fields.Add("sliderTween", sliderTween);
    fields.Add("labelRewardCoin", labelRewardCoin);
    fields.Add("rewardTween", rewardTween);
    fields.Add("goBoxOpen", goBoxOpen);
    fields.Add("goBoxClose", goBoxClose);
}

void PanelGameWin::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goExitBtn, this, [] { ChangeScene(GlobalConsts::Scene_Main); });
    OnClick(goNextBtn, this,
            [this] { LeaveThroughAd([] { Battle().CleanForNextLevel(); }, &PanelGameWin::AdsResultNextLevel); });
    OnClick(goRestartBtn, this,
            [this] { LeaveThroughAd([] { Battle().CleanForRestartLevel(); }, &PanelGameWin::AdsResultRestartLevel); });
    OnClick(goBtnDLC, this, &GoToExtraChapters);
    // The card for the extra chapters goes away as soon as an offer's ad starts. It comes back
    // through onDone, because Refresh decides anew whether it shows.
    offers->onAdStarted = Bind(this, [this] { goRootDLC->SetActive(false); });
    offers->onDone = Bind(this, &PanelGameWin::Refresh);
}

void PanelGameWin::Refresh() {
    RefreshUI();
    offers->Refresh();
    RefreshDLC();
    RefreshUserLevel();
}

void PanelGameWin::RefreshUI() {
    ShowStar(Battle().CurrStar, starWinList);
    // Without level data the label keeps the text it had.
    if (Battle().CurrGateDataRO) {
        labelLevel->SetText(NumberText(Battle().CurrGateDataRO->Num));
    }
    background.Show();
}

void PanelGameWin::RefreshDLC() {
    goRootDLC->SetActive(Battle().CurrGateType != TableConsts::GateTypes::DLC);
    const int won = Battle().GetWinStar();
    const int need = Settings().UnlockNeedStarDLC;
    // The two conditions are opposites, so exactly one of the button and the star count is active.
    // With a need of 60, 59 stars show the count and 60 show the button.
    goBtnDLC->SetActive(won >= need);
    goDLCStar->SetActive(won < need);
    labelDLCStar->SetText(NumberText(won) + "/" + NumberText(need));
}

void PanelGameWin::RefreshUserLevel() {
    // There are three cases: a claim made just now is animated, a bar at rest is drawn from the
    // account, and a bar still running is left alone. A claim that could not be saved counts as no
    // claim, so the player still gets the buttons.
    if (const auto gain = GrantExperience()) {
        PlayExperience(*gain);
    } else if (!IsSliderPlaying) {
        const auto account = GetProxy<AccountProxy>()->Account().value();
        ShowUserLevel(account.UserLevel, account.UserExp);
        // Has to follow ShowUserLevel, which hides these buttons.
        PlayDelayBtns();
    }
}

// An empty result means either that there was nothing to claim or that the save failed; the caller
// treats both alike, and only the failure shows a notice.
std::optional<AccountProxy::WinExp> PanelGameWin::GrantExperience() {
    // A closed draw dialog refreshes this window at every later window switch, also while a level is being played.
    if (Battle().Attempt() != AttemptState::Passed || Battle().IsExpDrawDone()) {
        return std::nullopt;
    }
    AccountProxy& account = *GetProxy<AccountProxy>();
    std::optional<AccountProxy::WinExp> gain;
    // The claim is marked in the level's file, inside the open transaction of the save that pays it, which commits
    // only after the mark: a game ended between the two commits loses this level's experience, but never pays it
    // twice. A payment that fails leaves the mark unwritten, so that a later win pays it.
    const bool isGranted = SaveDB().Transaction([&] {
        gain = account.AddWinExp();
        // The steps run in order and stop at the first that fails, which makes the whole
        // transaction fail. The coins are added only on a level-up.
        return gain &&
               (!gain->isLevelUp ||
                account.AddItem(TableConsts::Item_Id_Coin, Settings().LevelUpCoin, AccountProxy::Reason::Reward)) &&
               Battle().DrawExp();
    });
    if (!isGranted) {
        ShowNotSavedNotice();
        // gain may already hold a value here, so it must not be returned: the bar would then
        // animate experience that was not saved.
        return std::nullopt;
    }
    Log::Info(
        "玩家经验增加 isLevelUp = {} addExp = {} needExp = {} fromLevel = {} fromExp = {} toLevel = {} toExp = {}",
        FlagText(gain->isLevelUp), gain->addedExp, gain->needExp, gain->fromLevel, gain->fromExp, gain->toLevel,
        gain->toExp);
    return gain;
}

// Puts the bar in its resting state with the box closed, and leaves the delayed buttons hidden.
// Each caller brings them back itself, either at once or when the tween has finished.
void PanelGameWin::ShowUserLevel(int level, int experience) {
    labelUserLevel->SetText(NumberText(level));
    sliderExp->SetValue(ShareOfLevel(level, experience));
    goBoxClose->SetActive(true);
    goBoxOpen->SetActive(false);
    HideDelayBtns();
}

void PanelGameWin::PlayExperience(const AccountProxy::WinExp& gain) {
    IsSliderPlaying = true;
    ShowUserLevel(gain.fromLevel, gain.fromExp);
    sliderTween->from = ShareOfLevel(gain.fromLevel, gain.fromExp);
    // On a level-up the bar fills to the end of the old level, and what goes beyond it is not
    // animated. With a need of 100, going from 80 to 90 runs from 0.8 to 0.9, while a level-up
    // from 80 runs from 0.8 to 1.
    sliderTween->to = gain.isLevelUp ? 1 : ShareOfLevel(gain.fromLevel, gain.toExp);
    sliderTween->onUpdate = Bind(sliderExp.Get(), &ProgressBar::SetValue);
    // The lambda keeps its own copy of gain, because the reference points to a local of
    // RefreshUserLevel that is gone by the time the tween ends.
    sliderTween->onFinished.Set(Bind(this, [this, gain] { FinishExperience(gain); }));
    sliderTween->Restart();
}

void PanelGameWin::FinishExperience(const AccountProxy::WinExp& gain) {
    // From here on a refresh may draw the resting bar again.
    IsSliderPlaying = false;
    if (gain.isLevelUp) {
        labelRewardCoin->SetText("+" + NumberText(Settings().LevelUpCoin));
        goBoxOpen->SetActive(true);
        goBoxClose->SetActive(false);
        ReplayTween(rewardTween->Owner());
        labelUserLevel->SetText(NumberText(gain.toLevel));
        sliderExp->SetValue(0);
    }
    PlayDelayBtns();
}

void PanelGameWin::HideDelayBtns() {
    goDelayRoot->SetActive(false);
}

void PanelGameWin::PlayDelayBtns() {
    goDelayRoot->SetActive(true);
    ReplayTween(goDelayRoot);
}

// Without an ad, goOn runs at once and clean is not called. With one, clean runs before the ad and
// goOn becomes the ad's callback; it takes no ad as an argument, so the player moves on whether or
// not the ad was watched to its end.
void PanelGameWin::LeaveThroughAd(const Callback<>& clean, void (PanelGameWin::*goOn)()) {
    AdsProxy& ads = *GetProxy<AdsProxy>();
    if (!ads.IsEnablePopupAds(AdsProxy::PlaceTypes::Interstitial)) {
        (this->*goOn)();
        return;
    }
    clean();
    ads.ShowAds(AdsProxy::PlaceTypes::Interstitial, AdsProxy::GenAdRewardOtherData(Owner()), Bind(this, goOn));
}

void PanelGameWin::AdsResultNextLevel() {
    OpenPanel(PanelId::Window_Battle);
    Battle().EnterNextLevel();
    Battle().ShowTutorial();
}

void PanelGameWin::AdsResultRestartLevel() {
    OpenPanel(PanelId::Window_Battle);
    Battle().RestartLevel();
}

}  // namespace VeskGame
