/*
 * Reports the player's progress as one flat "msg" object. Create copies the account and the three
 * figures that the caller works out, so the upload shows the state at that moment, however late it
 * is sent. The reply class adds no parsing, so success rests on the envelope alone.
 */
#include "online/net/NetBodyUserInfoUpload.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeskGame {

std::shared_ptr<NetBodyReqUserInfoUpload> NetBodyReqUserInfoUpload::Create(const ClientRWTableAccount& account,
                                                                           int star, int passedLevel, int charm) {
    auto request = std::make_shared<NetBodyReqUserInfoUpload>();
    request->account = account;
    request->star = star;
    request->passedLevel = passedLevel;
    request->charm = charm;
    return request;
}

void NetBodyReqUserInfoUpload::WriteMsg(nlohmann::ordered_json& writer) const {
    // The keys are the names that go over the wire, and some differ from the fields: "isVip" comes
    // from IsSubscription. "star", "passedLevel" and "charm" come from Create's arguments, and
    // "banCount" is a constant 0.
    writer["msg"] = {
        {"nickName", account.NickName},
        {"country", account.Country},
        {"gender", account.Gender},
        {"headIcon", account.HeadIcon},
        {"isVip", account.IsSubscription},
        {"userLevel", account.UserLevel},
        {"userExp", account.UserExp},
        {"coin", account.Coin},
        {"star", star},
        {"hint", account.Hint},
        {"goldHint", account.GoldHint},
        {"recharge", account.Recharge},
        {"winCount", account.WinCount},
        {"failCount", account.FailCount},
        {"battleCount", account.BattleCount},
        {"banCount", 0},
        {"passedLevel", passedLevel},
        {"charm", charm},
    };
}

std::string NetBodyResUserInfoUpload::ToString() const {
    return fmt::format(" NetBodyResUserInfoUpload Code={}", Code);
}

}  // namespace VeskGame
