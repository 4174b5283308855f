/*
 * Carries out a change of scene in steps over several frames. ChangeScene sends SCENE_CHANGE,
 * whose handler stores the record and opens the loading window; StartLoad then sends the start
 * message and begins the load, and OnTick polls it until FinishLoad can send the done message. The
 * steps share SceneData and LoadProgress, so a newer change takes the place of an older one. The
 * first scene needs no load and is only announced.
 */
#include "core/app/SceneLoader.h"

#include <map>

#include "core/app/DataProxyManager.h"
#include "core/common/GlobalConsts.h"
#include "core/common/GlobalVariables.h"
#include "core/events/MessageBus.h"
#include "core/events/WidgetTimer.h"
#include "core/ui/UIController.h"
#include "core/ui/UIResProxy.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/scene/ComponentRegistry.h"
#include "runtime/scene/Stage.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

using namespace AppActionId;
using TableConsts::SceneChangeReasonTypes;
using TableConsts::SceneTypes;

struct LoadMessages {
    Id start;
    Id done;
};

// A scene type absent here is still loaded, but its start and done messages give way to errors in
// the log.
const std::map<SceneTypes, LoadMessages> MessagesByScene{
    {SceneTypes::Main, {SCENE_MAIN_LOAD_START, SCENE_MAIN_LOAD_DONE}},
    {SceneTypes::Battle, {SCENE_BATTLE_LOAD_START, SCENE_BATTLE_LOAD_DONE}},
    {SceneTypes::GateEditor, {SCENE_GATE_EDITOR_LOAD_START, SCENE_GATE_EDITOR_LOAD_DONE}},
    {SceneTypes::Building, {SCENE_BUILDING_LOAD_START, SCENE_BUILDING_LOAD_DONE}},
};

}  // namespace

// Looks both names up in UIResProxy, which must exist by then, so that receivers can go by scene
// type.
ChangeSceneData::Ptr ChangeSceneData::Create(const std::string& from, const std::string& to,
                                             SceneChangeReasonTypes reason) {
    const UIResProxy& tables = *GetProxy<UIResProxy>();
    return std::make_shared<ChangeSceneData>(
        ChangeSceneData{reason, from, to, tables.GetSceneType(from), tables.GetSceneType(to)});
}

std::string ChangeSceneData::ToString() const {
    return fmt::format("[ChangeSceneData: ChangeReason={}, SceneNameFrom={}, SceneNameTo={}, SceneFrom={}, SceneTo={}]",
                       NameOf(ChangeReason), SceneNameFrom, SceneNameTo, NameOf(SceneFrom), NameOf(SceneTo));
}

REGISTER_COMPONENT(SceneLoader);

void SceneLoader::Setup() {
    Log::Info("加载场景管理模块");
    AddAction(APP_MAIN_READY, this, &SceneLoader::OnMainReady);
    AddAction(SCENE_CHANGE, this, &SceneLoader::OnSceneChange);
}

void SceneLoader::OnTick() {
    Settings().TodayOnlineSec += Time::Delta();
    Settings().HistoryOnlineSec += Time::Delta();
    if (LoadProgress && LoadProgress->isDone) {
        // Cleared first, or the next tick would find the same finished load and announce it again.
        LoadProgress.reset();
        FinishLoad();
    }
}

void SceneLoader::OnMainReady() {
    SceneData = ChangeSceneData::Create(Stage::Current().SceneName(), GlobalConsts::Scene_Main,
                                        SceneChangeReasonTypes::StartUp);
    FinishLoad();
}

void SceneLoader::OnSceneChange(const Message& message) {
    SceneData = message.As<ChangeSceneData::Ptr>();
    // The end of a load that this change overtakes must not be announced as the end of this one.
    LoadProgress.reset();
    Log::Info("切换场景 {} => {}", SceneData->SceneNameFrom, SceneData->SceneNameTo);
    OpenSceneLoading(SceneData->SceneNameTo);
    // The load waits for the next frame, which gives the loading window a chance to appear before
    // it.
    DelayDoAction(Owner(), Bind(this, &SceneLoader::StartLoad), 0);
}

void SceneLoader::StartLoad() {
    if (MessagesByScene.contains(SceneData->SceneTo)) {
        SendAction(MessagesByScene.at(SceneData->SceneTo).start, SceneData);
    } else {
        Log::Error("未知场景切换错误！{}", SceneData->ToString());
    }
    LoadProgress = Stage::Current().LoadAsync(SceneData->SceneNameTo);
}

void SceneLoader::FinishLoad() {
    const std::string& loaded = Stage::Current().SceneName();
    Log::Info("场景加载完成 {}", loaded);
    // A mismatch is only logged: the done message below still goes by the scene that was asked
    // for, not the one loaded.
    if (loaded != SceneData->SceneNameTo) {
        Log::Error("场景跳转异常 目标={} 实际={}", SceneData->SceneNameTo, loaded);
    }
    if (MessagesByScene.contains(SceneData->SceneTo)) {
        SendAction(MessagesByScene.at(SceneData->SceneTo).done, SceneData);
    } else {
        Log::Error("未知场景错误！{}", SceneData->ToString());
    }
}

inline namespace GlobalFunctions {

void ChangeScene(const std::string& sceneName) {
    ChangeScene(ChangeSceneData::Create(Stage::Current().SceneName(), sceneName, SceneChangeReasonTypes::Unknown));
}

// The record must not be null, because the handler reads its names as soon as it arrives.
void ChangeScene(ChangeSceneData::Ptr data) {
    SendAction(SCENE_CHANGE, std::move(data));
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
