/*
 * Looks up panel prefabs, scene rows and scene types in the config database. UIController first
 * asks for the row of a panel in the current scene, and then uses that row's key to find the
 * prefab. A miss comes back as an empty string, an empty optional or Invalid, which the caller has
 * to test for.
 */
#include "core/ui/UIResProxy.h"

#include "core/data/DBManager.h"
#include "core/data/tables/ClientROTableUIPanel.h"
#include "runtime/base/Log.h"

namespace VeskGame {

using PanelRow = ClientROTableUIPanel;
using SceneRow = ClientROTableUIScene;

std::string UIResProxy::GetPanelPrefab(const std::string& panelKey) const {
    const auto row = ConfigDB().Table<PanelRow>().Where(&PanelRow::PanelKey, panelKey).First();
    if (!row || row->PanelKey.empty()) {
        Log::Error("ClientROTableUIPanel表中未找到PanelPrefab错误！{}", panelKey);
        return "";
    }
    return row->Prefab;
}

std::optional<SceneRow> UIResProxy::GetSceneData(const std::string& sceneName, const std::string& panelKey) const {
    auto row = ConfigDB()
                   .Table<SceneRow>()
                   .Where(&SceneRow::SceneName, sceneName)
                   .Where(&SceneRow::PanelKey, panelKey)
                   .First();
    if (!row) {
        Log::Error("ClientROTableUIScene表中未找到SceneData错误！{} / {}", sceneName, panelKey);
    }
    return row;
}

TableConsts::SceneTypes UIResProxy::GetSceneType(const std::string& sceneName) const {
    // Takes the first row of the scene, whichever panel it is for, so all rows of one scene need
    // the same SceneType.
    const auto row = ConfigDB().Table<SceneRow>().Where(&SceneRow::SceneName, sceneName).First();
    if (!row) {
        Log::Error("ClientROTableUIScene表中未找到SceneData错误！{}", sceneName);
        return TableConsts::SceneTypes::Invalid;
    }
    return static_cast<TableConsts::SceneTypes>(row->SceneType);
}

}  // namespace VeskGame
