/*
 * Shows the campaign object until CampaignProxy reports the deadline; the check runs at Refresh,
 * so an open window changes at its next one.
 */
#include "economy/shop/PanelBuyResource.h"

#include "core/app/DataProxyManager.h"
#include "economy/rewards/paid/CampaignProxy.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelBuyResource);

void PanelBuyResource::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("goCampaign", goCampaign);
}

void PanelBuyResource::Refresh() {
    goCampaign->SetActive(!GetProxy<CampaignProxy>()->IsCampaignDeadline());
}

}  // namespace VeskGame
