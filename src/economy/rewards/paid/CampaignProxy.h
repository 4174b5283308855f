#pragma once

#include "core/app/DataProxyBase.h"

namespace VeskGame {

/// The campaign, which renews itself every 14 days and adds a share to the coins bought while it runs.
class CampaignProxy : public DataProxyBase {
public:
    int LeftSec() const;
    bool IsCampaignDeadline() const { return LeftSec() <= 0; }
    float GetCampaignBonus() const;

    /// Whether the player has not looked at it yet today.
    bool IsDayExpire() const;
    void CampaignClicked();
};

}  // namespace VeskGame
