/*
 * Drives the level editor from loading the scene to saving a level. One of four mode objects is
 * current; EnterMode switches between them, clears what the new mode must not inherit and then
 * tells listeners. NewLevel and OpenLevel set CurrGateData and lead into the fixed mode, from
 * which the test play starts. Saving builds on state left by earlier steps: PreSavePosParam
 * decides whether meteorites come, the verify mode plays them, and SaveGate picks the layout to
 * store by the same flag. Level rows and files are handled by the inherited LevelLibrary.
 */
#include "editor/levels/GateEditorProxy.h"

#include <cmath>

#include "core/common/Coordinates.h"
#include "core/events/AppActionId.h"
#include "core/events/MessageBus.h"
#include "core/ui/UIController.h"
#include "editor/levels/EditorOptions.h"
#include "play/levels/BattleProxy.h"
#include "play/shapes/WidgetShapeItem.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/graphics/Camera.h"
#include "runtime/scene/Stage.h"
#include "runtime/system/Input.h"
#include "runtime/system/Screen.h"

namespace VeskGame {
namespace {

constexpr int NewLevelPassTime = 120;
constexpr float DesignRatio = 9.0f / 16;
constexpr float RatioTolerance = 0.001f;

bool CanBeOpened(const std::string& layout) {
    return BattleProxy::CanBeMade(BattleProxy::ParseShapeDatas(layout));
}

ShapeParamDatas RecordsOf(const std::string& layout) {
    // A layout that cannot be parsed counts as one without shapes, so the loops in ParseLevel
    // simply run zero times.
    return BattleProxy::ParseShapeDatas(layout).value_or(ShapeParamDatas());
}

}  // namespace

void GateEditorProxy::Setup() {
    AddAction(AppActionId::SCENE_GATE_EDITOR_LOAD_START, this, &GateEditorProxy::OnGateEditorLoadStart);
    AddAction(AppActionId::SCENE_GATE_EDITOR_LOAD_DONE, this, &GateEditorProxy::OnGateEditorLoadDone);
    for (GameModeBase* mode : std::initializer_list<GameModeBase*>{&ModeLevel, &ModeFixed, &ModePlay, &ModeVerify}) {
        mode->Setup();
    }
}

void GateEditorProxy::OnGateEditorLoadStart() {
    Log::Info("加载关卡编辑场景!");
    const Path& chosen = EditorOptions::Current().levelsFolder;
    // The levels are read again on each load of the scene, before the level mode is entered and
    // before GateEditorRoot is looked up.
    LoadLevels(chosen.empty() ? Files::DataFolder() / "levels" : chosen);
    EnterMode(EditorModeTypes::LevelMode);
}

void GateEditorProxy::OnGateEditorLoadDone() {
    Log::Info("加载关卡编辑场景完成!");
    // The member has the same name as its type, so the type must be written with its namespace
    // here. The panel is opened last, when the root is ready for shapes and pointer positions.
    GateEditorRoot = Stage::Current().FindComponent<VeskGame::GateEditorRoot>();
    GateEditorRoot->Steup();
    OpenPanel(PanelId::Window_GateEditor);
}

void GateEditorProxy::EnterMode(EditorModeTypes status) {
    Log::Info("变换模式 {}{}", CurrMode ? fmt::format("{} >>> ", NameOf(CurrMode->Status)) : "", NameOf(status));
    // The switch is complete before the message goes out, so listeners already see the new
    // CurrMode. An unknown status leaves the mode as it was, but the message is still sent.
    HandlerModeChange(status);
    SendAction(AppActionId::EDITOR_MODE_CHANGED);
}

void GateEditorProxy::HandlerModeChange(EditorModeTypes status) {
    switch (status) {
        case EditorModeTypes::LevelMode:
            Log::Info("进入关卡模式");
            CurrMode = &ModeLevel;
            // Fixed shapes and tips are dropped here and not in StartEditing, so they last through
            // changes between the fixed and play modes.
            ModeFixed.Clear();
            ModeFixed.ClearTips();
            ClearTestPlay();
            break;
        case EditorModeTypes::FixedMode:
            Log::Info("进入固定模式");
            StartEditing(ModeFixed);
            break;
        case EditorModeTypes::PlayMode:
            Log::Info("进入游戏模式");
            StartEditing(ModePlay);
            break;
        case EditorModeTypes::VerifyMode:
            Log::Info("进入数据验证模式");
            // Nothing is cleared, because the check needs the shapes of the play and fixed modes
            // as they stand.
            CurrMode = &ModeVerify;
            PlayMeteorite();
            break;
        default:
            Log::Info("进入未知模式");
    }
}

void GateEditorProxy::StartEditing(GateEditorModeBase& mode) {
    CurrMode = &mode;
    // MakeTargetItem leaves its target selected, so the selection is let go before
    // ClearPlayModeMade destroys such targets.
    ModeFixed.ActiveItem(nullptr);
    ModeFixed.ClearPlayModeMade();
    ClearTestPlay();
}

void GateEditorProxy::ClearTestPlay() {
    ModePlay.Clear();
    // UpdateTouch ignores the pointer while this flag is set, so clearing it is what gives control
    // back after a failure.
    IsPlayFail = false;
}

void GateEditorProxy::BackMode() {
    // Goes back one step, from play to fixed or from fixed to level. In the level and verify modes
    // it does nothing.
    if (IsInMode(EditorModeTypes::PlayMode)) {
        EnterMode(EditorModeTypes::FixedMode);
    } else if (IsInMode(EditorModeTypes::FixedMode)) {
        EnterMode(EditorModeTypes::LevelMode);
    }
}

void GateEditorProxy::UpdateTouch(const Object& touchArea, WidgetShapesFixed& palette, WidgetShapesFixedParam& panel) {
    const Input& input = Input::Current();
    // Either button counts, since the play mode drops its shape with the secondary one. The
    // rectangle is tested in UI coordinates, while the mode receives the position on the field.
    const bool isHeld = input.IsHeld() || input.IsHeld(PointerButton::Secondary);
    if (!IsPlayFail && isHeld && IsInRect(touchArea, Vec2(ConvertMousePosToUI(input.Pointer())))) {
        CurrMode->HandlerTouch(PointerOnField(), palette, panel);
    }
}

Vec3 GateEditorProxy::PointerOnField() const {
    return {GateEditorRoot->battleCamera->ScreenToWorld(Input::Current().Pointer()), 0};
}

void GateEditorProxy::PlayFail(Callback<> action) {
    IsPlayFail = true;
    SendAction(AppActionId::EDITOR_MODE_FAIL, std::move(action));
}

void GateEditorProxy::FailTestPlay() {
    // Entering the play mode again runs ClearTestPlay, which removes the played shapes and resets
    // IsPlayFail.
    PlayFail(Bind(this, [this] { EnterMode(EditorModeTypes::PlayMode); }));
}

void GateEditorProxy::PlayMeteorite() const {
    // PreSavePosParam must have run before, as it sets this flag and the difficulty sent here. The
    // flag is not set without an open level.
    if (IsContainMeteorite) {
        SendAction(AppActionId::BATTLE_PLAY_METEORITE, CurrGateData->MeteoriteHard);
    }
}

void GateEditorProxy::NewLevel(TableConsts::GateTypes type, const std::string& chapterId) {
    IsUpdateLevel = false;
    CurrGateData =
        ClientROTableGate::Create(type, chapterId, GetGateTotal(type, chapterId) + 1, NewLevelPassTime, "", "", 0);
    Log::Info("新建关卡 {}", CurrGateData->ToString());
    EnterMode(EditorModeTypes::FixedMode);
}

void GateEditorProxy::OpenLevel(const ClientROTableGate& gate) {
    // Half of a level would be saved over the whole, or stay on the field and join the next one.
    if (!CanBeOpened(gate.OrderFixed) || !CanBeOpened(gate.OrderCand)) {
        Log::Error("the level cannot be opened: {}", gate.ToString());
        return;
    }
    CurrGateData = gate;
    IsUpdateLevel = true;
    Log::Info("打开关卡 {}", gate.ToString());
    // Parsing only adds shapes, so the field has to be empty, as the level mode leaves it.
    // Entering the fixed mode afterwards keeps them.
    ParseLevel();
    EnterMode(EditorModeTypes::FixedMode);
}

void GateEditorProxy::ParseLevel() {
    if (!CurrGateData) {
        return;
    }
    for (const auto& record : RecordsOf(CurrGateData->OrderFixed)) {
        ModeFixed.CreateItem(record);
    }
    for (const auto& record : RecordsOf(CurrGateData->OrderCand)) {
        ModeFixed.CreateTipItem(record);
    }
}

void GateEditorProxy::PreSavePosParam(int hard) {
    // The held shape is dropped first, so that the others are no longer paused when the layout is
    // noted.
    ModePlay.ExitGhost();
    IsContainMeteorite = ModePlay.IsContainEgg();
    if (IsContainMeteorite) {
        ModePlay.PreSavePosParam();
        if (hard <= 0) {
            Log::Error("陨石难度错误，恢复默认设定1 hard={}", hard);
            hard = 1;
        }
    }
    // A level with an egg stores at least 1, so a given 0 or -2 becomes 1; a level without one
    // stores 0 whatever was given. With no open level, value() throws.
    CurrGateData.value().MeteoriteHard = IsContainMeteorite ? hard : 0;
}

bool GateEditorProxy::VerifyGateData() const {
    // The checks stop at the first failure. The last one judges the played shapes, so it has a
    // meaning only after the wait in the verify mode.
    return IsDesignResolution() && VerifyLevelNum() && ModeFixed.VerifyData() && ModePlay.VerifyData() &&
           ModeVerify.VerifyData();
}

bool GateEditorProxy::IsDesignResolution() {
    const Vec2 size = Screen::Size();
    const float ratio = size.x / size.y;
    const float difference = std::abs(ratio - DesignRatio);
    // 1080 by 1920 gives 0.5625 and passes. 1080 by 1925 gives about 0.5610, which differs by
    // about 0.0015 and is refused.
    if (difference > RatioTolerance) {
        Log::Error("非设计分辨率，保存关卡数据失败！目标=>9:16 实际=>{}:{} p1=>{} p2=>{} diff=>{}", size.x, size.y,
                   ratio, DesignRatio, difference);
        return false;
    }
    return true;
}

bool GateEditorProxy::VerifyLevelNum() const {
    const ClientROTableGate& gate = CurrGateData.value();
    if (gate.Num <= 0 || gate.GateType == 0) {
        Log::Info("关卡号验证失败！{}", gate.ToString());
        return false;
    }
    return true;
}

bool GateEditorProxy::SaveGate(TableConsts::GateTypes, const std::string&) {
    ModeFixed.SavePosParam();
    if (IsContainMeteorite) {
        // Meteorites may have moved the shapes since, so the layout noted in PreSavePosParam is
        // put back instead of saving the present positions.
        ModePlay.RestorePreSavePosParam();
    } else {
        ModePlay.SavePosParam();
    }
    // The work is done on a copy, so a failed save leaves CurrGateData unchanged and the level
    // still counts as new if it was.
    ClientROTableGate gate = CurrGateData.value();
    gate.OrderFixed = BattleProxy::SerializedArray(ModeFixed.AddedItems);
    gate.OrderCand = BattleProxy::SerializedArray(ModePlay.AddedItems);
    if (!(IsUpdateLevel ? UpdateLevel(gate) : CreateLevel(gate))) {
        return false;
    }
    CurrGateData = gate;
    // A second save of the same level must update its row rather than create another.
    IsUpdateLevel = true;
    Log::Info("关卡保存成功 {}", gate.ToString());
    return true;
}

}  // namespace VeskGame
