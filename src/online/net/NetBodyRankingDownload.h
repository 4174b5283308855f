#pragma once

#include <vector>

#include "core/data/tables/ClientRWTableRankingUser.h"
#include "online/net/NetBodyDataReq.h"
#include "online/net/NetBodyDataRes.h"

namespace VeskGame {

/// Asks for the ranking.
class NetBodyReqRankingDownload : public NetBodyDataReq {
public:
    static std::shared_ptr<NetBodyReqRankingDownload> Create() { return std::make_shared<NetBodyReqRankingDownload>(); }
};

/// The listed players, and the player's own entry.
class NetBodyResRankingDownload : public NetBodyDataRes {
public:
    std::string ToString() const override;

    std::vector<ClientRWTableRankingUser> RankingDatas;

private:
    void ParseMsg(const nlohmann::json& msg) override;
};

}  // namespace VeskGame
