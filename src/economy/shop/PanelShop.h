#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class Grid;

/// The shop of bundles, with the subscription offer.
class PanelShop : public PanelBase {
public:
    PanelShop() : PanelBase(PanelId::Window_Shop) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnPayDone();

    Ref<Grid> bundleGrid;
    Ref<Object> goVipRootBuy;
    Ref<Object> goVipRootBuyDone;
    Ref<Object> goBtnPrivacyPolicy;
    Ref<Object> goBtnTermsOfService;
};

}  // namespace VeskGame
