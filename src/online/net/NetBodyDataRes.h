#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "online/net/NetBodyDataBase.h"

namespace VeskGame {

/// A reply: the envelope with its result code, around the members of one action.
class NetBodyDataRes : public NetBodyDataBase {
public:
    std::string ToString() const override;
    /// False, after a warning unless the text is empty, when the reply is unreadable or its code is not success. The
    /// warning leaves out the text, which the log has from its arrival.
    bool Parse(const std::string& text);

    int Code = 0;
    int Action = 0;
    /// Shared and never copied, since copying recurses as deeply as the server chose to nest.
    std::shared_ptr<const nlohmann::json> Msg;

protected:
    /// Reads the action's members from a "msg" that is an object. Throws when one is unreadable.
    virtual void ParseMsg(const nlohmann::json& /*msg*/) {}

private:
    bool ParseEnvelope(const std::string& text);
};

}  // namespace VeskGame
