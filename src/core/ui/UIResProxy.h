#pragma once

#include <optional>
#include <string>

#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"
#include "core/data/tables/ClientROTableUIScene.h"

namespace VeskGame {

/// Reads the two UI tables: the template of each panel, and its depth and bars in each scene. A miss is logged.
class UIResProxy : public DataProxyBase {
public:
    std::string GetPanelPrefab(const std::string& panelKey) const;
    std::optional<ClientROTableUIScene> GetSceneData(const std::string& sceneName, const std::string& panelKey) const;
    TableConsts::SceneTypes GetSceneType(const std::string& sceneName) const;
};

}  // namespace VeskGame
