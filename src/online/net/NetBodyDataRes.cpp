/*
 * Reads a reply in two stages: ParseEnvelope checks the code and takes out "msg", then the derived
 * class's ParseMsg reads its members. Exceptions from either stage end here as a false result.
 */
#include "online/net/NetBodyDataRes.h"

#include <nlohmann/json.hpp>

#include "online/net/JsonDataHelper.h"
#include "online/net/NetActionId.h"
#include "runtime/base/Log.h"

namespace VeskGame {

std::string NetBodyDataRes::ToString() const {
    return fmt::format(" NetBodyDataRes Code={} Action={}", Code, Action);
}

bool NetBodyDataRes::Parse(const std::string& text) {
    if (text.empty() || !ParseEnvelope(text)) {
        return false;
    }
    try {
        // A null "msg" still counts as success; the derived members then keep the values they had
        // before the call.
        if (!Msg->is_null()) {
            ParseMsg(*Msg);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("网络数据处理错误:{}", error.what());
        return false;
    }
}

bool NetBodyDataRes::ParseEnvelope(const std::string& text) {
    try {
        nlohmann::json reply = nlohmann::json::parse(text);
        Code = JsonDataHelper::AsInt(reply.at("code"));
        // Tested before the other members are read, so an error reply needs neither "action" nor
        // "msg", and Action keeps its earlier value.
        if (Code != NetActionId::CODE_SUCC) {
            Log::Warning("网络数据处理错误:code={}", Code);
            return false;
        }
        Action = JsonDataHelper::AsInt(reply.at("action"));
        Msg = std::make_shared<const nlohmann::json>(std::move(reply.at("msg")));
        if (Msg->is_object() || Msg->is_null()) {
            return true;
        }
    } catch (const std::exception&) {
        // The parser's own message is not logged: it quotes the text where it stopped, which may be the password.
    }
    Log::Warning("网络数据解析错误:{} bytes", text.size());
    return false;
}

}  // namespace VeskGame
