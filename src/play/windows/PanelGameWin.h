#pragma once

#include <vector>

#include "core/account/AccountProxy.h"
#include "core/ui/PanelBase.h"
#include "economy/items/EquippedBackground.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

class Label;
class ProgressBar;
class Tween;
class TweenValue;
class WinOffers;

/// The window after a won level. It shows the stars, grants the level's experience once, and leads on.
class PanelGameWin : public PanelBase {
public:
    PanelGameWin() : PanelBase(PanelId::Window_GameWin) {}

    /// A pass without stars still shows the first mark.
    static void ShowStar(int star, const std::vector<Ref<Object>>& marks);

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void RefreshUI();
    void RefreshDLC();
    void RefreshUserLevel();
    [[nodiscard]] std::optional<AccountProxy::WinExp> GrantExperience();
    void ShowUserLevel(int level, int experience);
    void PlayExperience(const AccountProxy::WinExp& gain);
    void FinishExperience(const AccountProxy::WinExp& gain);
    void HideDelayBtns();
    void PlayDelayBtns();

    /// Shows an interstitial first when one is due, with the play field cleaned behind it.
    void LeaveThroughAd(const Callback<>& clean, void (PanelGameWin::*goOn)());
    void AdsResultNextLevel();
    void AdsResultRestartLevel();

    Ref<Object> goExitBtn;
    Ref<Object> goNextBtn;
    Ref<Object> goRestartBtn;
    /// Holds the buttons that wait for the experience bar.
    Ref<Object> goDelayRoot;
    std::vector<Ref<Object>> starWinList;
    Ref<Label> labelLevel;
    EquippedBackground background;
    Ref<WinOffers> offers;

    Ref<Object> goRootDLC;
    Ref<Object> goBtnDLC;
    Ref<Object> goDLCStar;
    Ref<Label> labelDLCStar;

    Ref<Label> labelUserLevel;
    Ref<ProgressBar> sliderExp;
    Ref<TweenValue> sliderTween;
    Ref<Label> labelRewardCoin;
    Ref<Tween> rewardTween;
    Ref<Object> goBoxOpen;
    Ref<Object> goBoxClose;
    bool IsSliderPlaying = false;
};

}  // namespace VeskGame
