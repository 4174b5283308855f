/*
 * Turns one element of the ranking reply into a row, with a fallback for each member that is read.
 */
#include "core/data/tables/ClientRWTableRankingUser.h"

#include "core/common/GameTime.h"
#include "online/net/JsonDataHelper.h"

namespace VeskGame {

ClientRWTableRankingUser ClientRWTableRankingUser::Create(const nlohmann::json& json) {
    using namespace JsonDataHelper;
    // Designated initialisers must follow the order of declaration, so a new field takes the same
    // place here as in the struct. LatestUpdateSec comes from the device clock, not from the
    // reply, and is read anew for each entry.
    return {
        .Num = GetInt(json, "num", 0),
        .NickName = GetString(json, "nickName", ""),
        .Country = GetString(json, "country", ""),
        .Gender = GetInt(json, "gender", 0),
        .HeadIcon = GetString(json, "headIcon", ""),
        .IsMine = GetInt(json, "isMine", 0),
        .IsVip = GetInt(json, "isVip", 0),
        .UserLevel = GetInt(json, "userLevel", 0),
        .UserExp = GetInt(json, "userExp", 0),
        .Coin = GetInt(json, "coin", 0),
        .Star = GetInt(json, "star", 0),
        .Hint = GetInt(json, "hint", 0),
        .GoldHint = GetInt(json, "goldHint", 0),
        .Recharge = GetInt(json, "recharge", 0),
        .Charm = GetInt(json, "charm", 0),
        .LatestUpdateSec = PhoneSec(),
    };
}

}  // namespace VeskGame
