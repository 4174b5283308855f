#pragma once

#include <vector>

#include "core/data/tables/ClientRWTablePushAD.h"
#include "online/net/NetBodyDataReq.h"
#include "online/net/NetBodyDataRes.h"

namespace VeskGame {

/// Asks for the version limits, and for the values that the server controls.
class NetBodyReqCheckVersion : public NetBodyDataReq {
public:
    static std::shared_ptr<NetBodyReqCheckVersion> Create(std::string country, std::string lang);

private:
    void WriteMsg(nlohmann::ordered_json& writer) const override;

    std::string country;
    std::string lang;
};

/// The version limits, the thresholds of the ad rules, the server's clock and the promotions.
class NetBodyResCheckVersion : public NetBodyDataRes {
public:
    std::string ToString() const override;

    int CurrVer = 0;
    /// The lowest version code that is not asked to update.
    int ForceVer = 0;
    std::string Url;
    /// Wins, and failures, before the first interstitial and between two of them.
    int AdWinHold = 0;
    int AdWinGap = 0;
    int AdFailHold = 0;
    int AdFailGap = 0;
    int Time = 0;
    std::vector<ClientRWTablePushAD> PushAds;

private:
    void ParseMsg(const nlohmann::json& msg) override;
};

}  // namespace VeskGame
