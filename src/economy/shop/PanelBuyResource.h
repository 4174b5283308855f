#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

/// The window of coin bundles that the campaign and the purchase rewards lead to.
class PanelBuyResource : public PanelBase {
public:
    PanelBuyResource() : PanelBase(PanelId::Window_BuyResource) {}

    void Fields(FieldList& fields) override;
    void Refresh() override;

private:
    Ref<Object> goCampaign;
};

}  // namespace VeskGame
