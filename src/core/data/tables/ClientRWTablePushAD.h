#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One promotion of another game, as the version check named it.
struct ClientRWTablePushAD {
    /// Also the file name of its downloaded image.
    std::string Id;
    /// The banner place that shows it.
    int Place = 0;
    std::string Img;
    std::string Url;
    /// The applications that do not show it, separated by "|".
    std::string ExcludeList;

    /// From an element of the server's reply; none for null. A missing or mistyped member throws.
    static std::optional<ClientRWTablePushAD> Create(const nlohmann::json& json);

    bool Parse(const nlohmann::json& json);
    std::vector<std::string> GetExcludeApps() const;

    Sql::Row Columns() {
        return {"ClientRWTablePushAD",
                {{"Id", Id, Sql::Key::Primary},
                 {"Place", Place},
                 {"Img", Img},
                 {"Url", Url},
                 {"ExcludeList", ExcludeList}}};
    }
};

}  // namespace VeskGame
