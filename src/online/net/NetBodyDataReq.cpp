/*
 * Turns a request into JSON text for sending or for the log. Both paths build the same tree
 * through WriteAction, in the order action, isTest, meta, msg, which ordered_json keeps; a derived
 * request changes only the "msg" part.
 */
#include "online/net/NetBodyDataReq.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

std::string Compact(const nlohmann::ordered_json& json) {
    // Bytes that are not valid UTF-8, as a text typed by a player might hold, become replacement
    // characters; the default handler would throw instead.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string NetBodyDataReq::ToString() const {
    return fmt::format(" NetBodyDataReq Action={} IsTest={} AccountId={} Version={} Platform={}", Action,
                       FlagText(IsTest), AccountId, Version, Platform);
}

std::string NetBodyDataReq::ToJsonString() const {
    nlohmann::ordered_json writer;
    WriteAction(writer);
    return Compact(writer);
}

std::string NetBodyDataReq::ToLogString() const {
    nlohmann::ordered_json writer;
    WriteAction(writer);
    writer["meta"].erase("password");
    return Compact(writer);
}

void NetBodyDataReq::WriteAction(nlohmann::ordered_json& writer) const {
    writer["action"] = Action;
    writer["isTest"] = IsTest;
    WriteMeta(writer);
    WriteMsg(writer);
}

void NetBodyDataReq::WriteMeta(nlohmann::ordered_json& writer) const {
    writer["meta"] = {{"accountId", AccountId}, {"password", Password}, {"version", Version}, {"platform", Platform}};
}

void NetBodyDataReq::WriteMsg(nlohmann::ordered_json& writer) const {
    // An action without members of its own still sends "msg", as an empty object.
    writer["msg"] = nlohmann::ordered_json::object();
}

}  // namespace VeskGame
