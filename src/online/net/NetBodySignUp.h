#pragma once

#include "core/data/tables/ClientRWTableAccount.h"
#include "online/net/NetBodyDataReq.h"
#include "online/net/NetBodyDataRes.h"

namespace VeskGame {

/// Asks for an account, with the profile that the player chose.
class NetBodyReqSignUp : public NetBodyDataReq {
public:
    static std::shared_ptr<NetBodyReqSignUp> Create(const ClientRWTableAccount& account);

private:
    void WriteMsg(nlohmann::ordered_json& writer) const override;

    ClientRWTableAccount account;
};

/// The credentials of the new account.
class NetBodyResSignUp : public NetBodyDataRes {
public:
    std::string ToString() const override;
    /// A reply that names no account is readable all the same, with the id "0" or an empty one.
    bool NamesAnAccount() const { return !AccountId.empty() && AccountId != "0"; }

    std::string AccountId;
    std::string Password;

private:
    void ParseMsg(const nlohmann::json& msg) override;
};

}  // namespace VeskGame
