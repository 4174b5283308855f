#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The menu's ways into the reward dialogs. Each button wears its badge while something can be claimed there.
class WidgetRewardMenu : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnActivate() override { Refresh(); }
    void OnBegin() override;
    void Refresh() override;

private:
    Ref<Object> goBtnMissions;
    Ref<Object> goBtnOnlineBonus;
    Ref<Object> goBtnMonthCard;
    Ref<Object> goBtnRebate;
    Ref<Object> goBtnFirstCharge;
    Ref<Object> goBtnCampaign;
};

}  // namespace VeskGame
