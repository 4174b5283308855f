#pragma once

#include "core/data/tables/ClientRWTableAccount.h"
#include "online/net/NetBodyDataReq.h"
#include "online/net/NetBodyDataRes.h"

namespace VeskGame {

/// The player's profile and counters, from which the server ranks.
class NetBodyReqUserInfoUpload : public NetBodyDataReq {
public:
    /// `star` counts the stars won on levels, not the account's balance.
    static std::shared_ptr<NetBodyReqUserInfoUpload> Create(const ClientRWTableAccount& account, int star,
                                                            int passedLevel, int charm);

private:
    void WriteMsg(nlohmann::ordered_json& writer) const override;

    ClientRWTableAccount account;
    int star = 0;
    int passedLevel = 0;
    int charm = 0;
};

/// The receipt of an upload, of which nothing is read but the envelope.
class NetBodyResUserInfoUpload : public NetBodyDataRes {
public:
    std::string ToString() const override;

    std::string AccountId;
};

}  // namespace VeskGame
