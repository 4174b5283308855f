/*
 * Reads a promotion from JSON, with Create wrapping Parse so that a null element yields no row.
 */
#include "core/data/tables/ClientRWTablePushAD.h"

#include <nlohmann/json.hpp>

#include "online/net/JsonDataHelper.h"
#include "runtime/base/Strings.h"

namespace VeskGame {

std::optional<ClientRWTablePushAD> ClientRWTablePushAD::Create(const nlohmann::json& json) {
    ClientRWTablePushAD row;
    return row.Parse(json) ? std::optional(row) : std::nullopt;
}

bool ClientRWTablePushAD::Parse(const nlohmann::json& json) {
    if (json.is_null()) {
        return false;
    }
    // The members are read in turn, so if a later one throws, the earlier fields already hold new
    // values; Create fills a local row, which is then dropped.
    json.at("id").get_to(Id);
    Place = JsonDataHelper::AsInt(json.at("place"));
    json.at("img").get_to(Img);
    json.at("url").get_to(Url);
    json.at("exclude").get_to(ExcludeList);
    return true;
}

std::vector<std::string> ClientRWTablePushAD::GetExcludeApps() const {
    return Split(ExcludeList, '|');
}

}  // namespace VeskGame
