#pragma once

#include <string>
#include <vector>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Label;
class WidgetRewardItem;

/// One tier of the purchase rewards: to be reached, to be claimed, or done.
class WidgetRechargeRewardItem : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override { RefreshBonus(); }
    void OnBegin() override;
    void Refresh() override { RefreshBonus(); }

private:
    void RefreshBonus();
    void OnRechargeChanged() { RefreshBonus(); }
    void OnBtnDrawClick();
    void OnBtnBuyClick();

    std::string rewardId;
    Ref<Object> goDrawBtnEnable;
    Ref<Object> goBuyBtn;
    Ref<Label> labelDrawPrice;
    std::vector<Ref<WidgetRewardItem>> items;
};

}  // namespace VeskGame
