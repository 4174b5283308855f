#pragma once

#include <vector>

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class Toggle;
class WidgetBuyResourceBtn;

/// The choice among the three subscription plans, which sets what its buy button buys.
class WidgetSubscription : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshBtn(); }

private:
    void OnBtnToggleClick() { Refresh(); }
    void RefreshBtn();

    std::vector<Ref<Toggle>> toggleBtns;
    Ref<WidgetBuyResourceBtn> buyBtn;
    Ref<Object> goBtnPrivacyPolicy;
    Ref<Object> goBtnTermsOfService;
};

}  // namespace VeskGame
