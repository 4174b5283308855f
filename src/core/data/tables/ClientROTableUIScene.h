#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One panel that a scene may show.
struct ClientROTableUIScene {
    int SceneType = 0;
    std::string SceneName;
    std::string PanelKey;
    int PanelDepth = 0;
    /// The keys of the bars shown with it, separated by "|".
    std::string AttachList;

    /// The form in which the log shows it.
    std::string ToString() const;

    Sql::Row Columns() {
        return {"ClientROTableUIScene",
                {{"SceneType", SceneType},
                 {"SceneName", SceneName},
                 {"PanelKey", PanelKey},
                 {"PanelDepth", PanelDepth},
                 {"AttachList", AttachList}}};
    }
};

}  // namespace VeskGame
