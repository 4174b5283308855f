/*
 * Lets the player pick a subscription plan by toggle and passes the plan's two pay point ids to
 * the buy button. The button decides between the normal and the discounted id in its own Refresh,
 * so the ids have to be set before that call.
 */
#include "economy/shop/WidgetSubscription.h"

#include <array>

#include "core/common/GlobalVariables.h"
#include "economy/shop/WidgetBuyResourceBtn.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Browser.h"
#include "runtime/ui/Toggle.h"

namespace VeskGame {
namespace {

// The two ids are handed over together, so that the discounted one belongs to the chosen plan.
struct Plan {
    const char* payPoint;
    const char* payPointDiscount;
};

/// In the order of the toggles.
constexpr std::array<Plan, 3> Plans{{{"1201", "1211"}, {"1200", "1210"}, {"1202", "1212"}}};

}  // namespace

REGISTER_COMPONENT(WidgetSubscription);

void WidgetSubscription::Fields(FieldList& fields) {
    fields.Add("toggleBtns", toggleBtns);
    fields.Add("buyBtn", buyBtn);
    fields.Optional("goBtnPrivacyPolicy", goBtnPrivacyPolicy);
    fields.Optional("goBtnTermsOfService", goBtnTermsOfService);
}

void WidgetSubscription::OnBegin() {
    WidgetBase::OnBegin();
    for (const Ref<Toggle>& toggle : toggleBtns) {
        OnClick(toggle->Owner(), this, &WidgetSubscription::OnBtnToggleClick);
    }
    OnClick(goBtnPrivacyPolicy, this, [] { OpenUrl(Settings().PrivacyUrl); });
    OnClick(goBtnTermsOfService, this, [] { OpenUrl(Settings().ToSUrl); });
}

void WidgetSubscription::RefreshBtn() {
    const Plan* chosen = nullptr;
    // Toggles and plans are paired by position, and a surplus of either is ignored. If the second
    // toggle is on, the ids are "1200" and "1210"; if several are on, the last one counts.
    for (size_t index = 0; index < std::min(toggleBtns.size(), Plans.size()); ++index) {
        if (toggleBtns[index]->Value()) {
            chosen = &Plans[index];
        }
    }
    if (chosen) {
        buyBtn->payPoint = chosen->payPoint;
        buyBtn->payPointDiscount = chosen->payPointDiscount;
    } else {
        // With no toggle on, the button keeps the ids that it already has.
        Log::Info("使用预设计费点 {}", buyBtn->payPoint);
    }
    buyBtn->Refresh();
}

}  // namespace VeskGame
