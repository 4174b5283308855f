#pragma once

#include "core/common/TableConsts.h"
#include "core/ui/WidgetBase.h"

namespace VeskGame {

class AdsItemBase;
class Label;
class Tween;

/// The hint button of one kind of level: it spends a hint, or offers an ad when none is left.
class WidgetTipBtn : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshTip(); }

private:
    void RefreshTip();
    void OnBtnTipClick();
    void AdsResultShowTip(const AdsItemBase& ad);
    int HintsHeld() const;

    TableConsts::GateTypes tipGateType = TableConsts::GateTypes::Normal;
    Ref<Object> goBtnTip;
    Ref<Label> labelTipCount;
    Ref<Object> goTipNumType;
    Ref<Object> goTipAdsType;
    /// The glow after failed tries, and what animates it.
    Ref<Object> goTutorialTip;
    Ref<Tween> spriteTutorialTip;
};

}  // namespace VeskGame
