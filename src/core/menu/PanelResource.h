#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class Label;
class ProgressBar;

/// The bar along the top of a window: coins, and whichever of level, stars, charm and hints suit that window.
class PanelResource : public PanelBase {
public:
    PanelResource() : PanelBase(PanelId::Attach_Resource) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void RefreshStarsOrCharm();
    void OnResourceChanged() { Refresh(); }
    void OnBtnCoinClick();

    Ref<Object> goLevelRoot;
    Ref<Label> labelLevel;
    Ref<ProgressBar> sliderExp;
    Ref<Object> goStarRoot;
    Ref<Label> labelStar;
    Ref<Object> goCharmRoot;
    Ref<Label> labelCharm;
    Ref<Label> labelCoin;
    Ref<Object> goHintRoot;
    Ref<Label> labelNormalHint;
    Ref<Label> labelGoldHint;
    Ref<Object> goBtnCoin;
};

}  // namespace VeskGame
