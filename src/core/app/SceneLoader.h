#pragma once

#include <memory>
#include <string>

#include "core/app/ToolSingletonMono.h"
#include "core/common/TableConsts.h"

namespace VeskGame {

struct Message;
struct SceneLoad;

/// One change of scene. Every message about it carries the same record, as a `ChangeSceneData::Ptr`.
struct ChangeSceneData {
    using Ptr = std::shared_ptr<ChangeSceneData>;

    static Ptr Create(const std::string& from, const std::string& to, TableConsts::SceneChangeReasonTypes reason);
    std::string ToString() const;

    TableConsts::SceneChangeReasonTypes ChangeReason{};
    std::string SceneNameFrom;
    std::string SceneNameTo;
    TableConsts::SceneTypes SceneFrom{};
    TableConsts::SceneTypes SceneTo{};
};

/// Changes scenes behind the loading window and tells the proxy that owns the new one. It also counts the time played.
class SceneLoader : public ToolSingletonMono<SceneLoader> {
public:
    void Setup() override;
    void OnTick() override;

    /// The change under way, or the last one.
    ChangeSceneData::Ptr SceneData;
    /// Null while no load is pending.
    std::shared_ptr<const SceneLoad> LoadProgress;

private:
    void OnMainReady();
    void OnSceneChange(const Message& message);
    void StartLoad();
    void FinishLoad();
};

inline namespace GlobalFunctions {

void ChangeScene(const std::string& sceneName);
void ChangeScene(ChangeSceneData::Ptr data);

}  // namespace GlobalFunctions
}  // namespace VeskGame
