/*
 * Sends the chosen profile and reads back the new account's id and password. The request holds its
 * own copy of the account, so later changes to the profile do not reach it.
 */
#include "online/net/NetBodySignUp.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "online/net/JsonDataHelper.h"

namespace VeskGame {

std::shared_ptr<NetBodyReqSignUp> NetBodyReqSignUp::Create(const ClientRWTableAccount& account) {
    auto request = std::make_shared<NetBodyReqSignUp>();
    request->account = account;
    return request;
}

void NetBodyReqSignUp::WriteMsg(nlohmann::ordered_json& writer) const {
    writer["msg"] = {
        {"nickName", account.NickName},
        {"country", account.Country},
        {"gender", account.Gender},
        {"headIcon", account.HeadIcon},
    };
}

std::string NetBodyResSignUp::ToString() const {
    return fmt::format(" NetBodyResSignUp Code={} AccountId={}", Code, AccountId);
}

void NetBodyResSignUp::ParseMsg(const nlohmann::json& msg) {
    // The id travels as a number but is kept as text. A missing or null one becomes "0", which
    // NamesAnAccount refuses.
    AccountId = std::to_string(JsonDataHelper::GetInt(msg, "accountId", 0));
    Password = JsonDataHelper::GetString(msg, "password", "");
}

}  // namespace VeskGame
