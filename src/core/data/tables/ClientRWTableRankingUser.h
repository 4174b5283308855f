#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One entry of the ranking as it was last downloaded.
struct ClientRWTableRankingUser {
    /// The rank.
    int Num = 0;
    std::string NickName;
    std::string Country;
    int Gender = 0;
    std::string HeadIcon;
    int IsMine = 0;
    int IsVip = 0;
    int UserLevel = 0;
    int UserExp = 0;
    int Coin = 0;
    int Star = 0;
    int Hint = 0;
    int GoldHint = 0;
    int Recharge = 0;
    int Charm = 0;
    /// When the entry was read from the reply.
    int LatestUpdateSec = 0;

    /// From an element of the server's reply; an absent member gives 0 or an empty text.
    static ClientRWTableRankingUser Create(const nlohmann::json& json);

    Sql::Row Columns() {
        return {"ClientRWTableRankingUser",
                {{"Num", Num},
                 {"NickName", NickName},
                 {"Country", Country},
                 {"Gender", Gender},
                 {"HeadIcon", HeadIcon},
                 {"IsMine", IsMine},
                 {"IsVip", IsVip},
                 {"UserLevel", UserLevel},
                 {"UserExp", UserExp},
                 {"Coin", Coin},
                 {"Star", Star},
                 {"Hint", Hint},
                 {"GoldHint", GoldHint},
                 {"Recharge", Recharge},
                 {"Charm", Charm},
                 {"LatestUpdateSec", LatestUpdateSec}}};
    }
};

}  // namespace VeskGame
