#include "online/net/NetBodyRankingDownload.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace VeskGame {
namespace {

/// The window makes an item for each row, so a ranking without a bound would hang the game at every opening.
constexpr size_t MaxRows = 2000;

}  // namespace

std::string NetBodyResRankingDownload::ToString() const {
    return fmt::format(" NetBodyResRankingDownload Code={} Count={}", Code, RankingDatas.size());
}

void NetBodyResRankingDownload::ParseMsg(const nlohmann::json& msg) {
    const nlohmann::json& users = msg.at("users");
    if (!users.is_array()) {
        return;
    }
    if (users.size() > MaxRows) {
        throw std::length_error("the ranking has too many rows");
    }
    for (const nlohmann::json& user : users) {
        RankingDatas.push_back(ClientRWTableRankingUser::Create(user));
    }
}

}  // namespace VeskGame
