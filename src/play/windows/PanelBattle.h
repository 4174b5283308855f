#pragma once

#include <functional>
#include <vector>

#include "core/ui/PanelBase.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

class Label;
class ProgressBar;
class WidgetCheckPass;
class WidgetShapeList;
class WidgetTimer;
class WidgetTipBtn;
struct Message;

/// The window over the play field. It times the level from the first drop to the last, and books its outcome.
class PanelBattle : public PanelBase {
public:
    PanelBattle() : PanelBase(PanelId::Window_Battle) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override;
    void Refresh() override;
    void BackToPrevPanel() override;

    /// The stars that are still lit.
    int QueryStar() const;

private:
    void Setup();
    void Reset();
    void ResetTimer();
    void UpdateTimeProgress(float costTimeRate);
    void RefreshSkipLevel();
    void RefreshTip();
    void RefreshMark();
    void UpdateTouch();
    void UpdateScream();

    void OnShapeDropChanged();
    void OnTimeChanged(const WidgetTimer& timer);
    void OnPlaySucc(const Message& message);
    void OnShapeGrounded();
    void OnHurt(const Message& message);
    void OnPlayFailDone();
    void OnBtnRestartClick();
    void OnBtnSkipClick();
    /// Records the pass with its payment and its count as a win, or none of them. True when the pass is in the file.
    [[nodiscard]] bool RecordPass(int star, const std::function<bool()>& pay);
    void SaveFailInfoAndRestart(const Callback<>& adsResultCallback);
    void AdsResultBattleFail();
    void AdsResultBattleManualFail();

    Ref<Object> goBtnRestart;
    Ref<WidgetTipBtn> tipBtnNormal;
    Ref<WidgetTipBtn> tipBtnGold;
    Ref<Label> labelLevel;
    Ref<Object> goBtnSkip;
    Ref<Label> labelSkipPrice;
    Ref<ProgressBar> progressTimer;
    /// For each star, the share of the time limit up to which it stays lit.
    std::vector<float> costTimeRates;
    std::vector<Ref<Object>> stars;
    Ref<WidgetShapeList> widgetShapeList;
    Ref<Object> touchArea;
    Ref<WidgetCheckPass> widgetCheckPass;
    Ref<Object> goMarkIsMeteorite;
};

}  // namespace VeskGame
