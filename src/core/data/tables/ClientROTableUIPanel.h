#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// The template from which a panel is made.
struct ClientROTableUIPanel {
    /// The name of its `PanelId`.
    std::string PanelKey;
    std::string Prefab;

    Sql::Row Columns() {
        return {"ClientROTableUIPanel", {{"PanelKey", PanelKey, Sql::Key::Primary}, {"Prefab", Prefab}}};
    }
};

}  // namespace VeskGame
