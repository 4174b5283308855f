#pragma once

#include <nlohmann/json_fwd.hpp>

#include "online/net/NetBodyDataBase.h"

namespace VeskGame {

/// A request: the envelope, which the client fills just before sending, around the members of one action.
class NetBodyDataReq : public NetBodyDataBase {
public:
    std::string ToString() const override;
    std::string ToJsonString() const;
    /// The JSON text without the password.
    std::string ToLogString() const;

    int Action = 0;
    bool IsTest = false;
    std::string AccountId;
    std::string Password;
    int Version = 0;
    int Platform = 0;

protected:
    /// Writes the "msg" member.
    virtual void WriteMsg(nlohmann::ordered_json& writer) const;

private:
    void WriteAction(nlohmann::ordered_json& writer) const;
    void WriteMeta(nlohmann::ordered_json& writer) const;
};

}  // namespace VeskGame
