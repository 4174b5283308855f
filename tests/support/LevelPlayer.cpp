/*
 * Turns level sketches into database records and plays levels through a harness by pressing and
 * releasing at world points. Entering a level boots the game if needed, chooses the level in the
 * battle proxy and then changes the scene. From then on, points go from Solution through Drop and
 * Hold to the harness as canvas pixels. The state of the attempt, read from the proxy, decides
 * when dropping stops and what the outcome is.
 */
#include "support/LevelPlayer.h"

#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/Coordinates.h"
#include "core/common/GlobalVariables.h"
#include "core/data/sql/Connection.h"
#include "core/ui/UIController.h"
#include "play/levels/Layout.h"
#include "play/windows/WidgetShapeList.h"
#include "runtime/graphics/Camera.h"

namespace VeskGame {
namespace {

using TableConsts::BodyTypes;
using TableConsts::GateTypes;

constexpr float ReleaseHeight = 0.05f;

std::string LayoutOf(const std::vector<LevelSketch::Shape>& shapes, BodyTypes bodyType) {
    ShapeParamDatas records;
    for (const LevelSketch::Shape& shape : shapes) {
        const auto record = ShapeParamData::Create(shape.id, static_cast<int>(records.size()), bodyType);
        record->Pos = {shape.at, 0};
        record->Width = shape.scale.x;
        record->Height = shape.scale.y;
        record->Angle = shape.angle;
        record->Rotate = shape.angle;
        records.push_back(record);
    }
    return Layout::Write(records);
}

}  // namespace

ClientROTableGate LevelSketch::ToGate() const {
    return ClientROTableGate::Create(GateTypes::Normal, TableConsts::DefaultChapterIdNormal, num, passTime,
                                     LayoutOf(fixed, BodyTypes::Fixed), LayoutOf(tray, BodyTypes::Dynamic),
                                     meteoriteHard);
}

void LevelPlayer::EnterLevel(int num, const std::string& chapterId) {
    BootUnlessRunning();
    // A chapter other than the normal default counts as DLC. The three fields are set before the
    // scene changes, so that the choice is in place when the battle loads.
    Battle().CurrGateType = chapterId == TableConsts::DefaultChapterIdNormal ? GateTypes::Normal : GateTypes::DLC;
    Battle().CurrChapterId = chapterId;
    Battle().SpecialGateNum = num;
    ChangeScene(GlobalConsts::Scene_Battle);
    game.RunUntil([] { return !IsPanelOpening(PanelId::Window_Loading); });
    CloseDialog(PanelId::Dialog_EggTutorial);
    game.RunFrames(2);
}

void LevelPlayer::EnterLevel(const ClientROTableGate& gate) {
    InstallLevel(gate);
    EnterLevel(gate.Num, gate.ChapterId);
}

void LevelPlayer::InstallLevel(const ClientROTableGate& gate) {
    BootUnlessRunning();
    Sql::Connection levels(game.dataFolder.path / (Settings().ClientGateRODBName + ".db"), Sql::OpenFlags::ReadWrite);
    levels.Key(GlobalVariables::KeyDB);
    const auto earlier = Battle().GetGateRO(gate.GateWithType(), gate.ChapterId, gate.Num);
    // The row with the same number goes first; if its delete is refused, the insert is not tried.
    if ((earlier && !levels.Delete(*earlier)) || !levels.Insert(gate)) {
        throw std::runtime_error("the level cannot be installed");
    }
}

void LevelPlayer::Hold(Vec2 point) {
    // Works back from where the shape should appear to where the finger must press: the top edge
    // is added, the touch offset taken off, and the division turns world units into canvas pixels.
    const Vec2 finger = point + Vec2(0, GetBattleEdgeTop()) - Vec2(Settings().TouchOffset);
    game.PressAt(finger / Camera::Main()->UnitsPerPixel());
    // With no shape held, the press counts as failed only while the attempt is open; an attempt
    // that has ended is no error.
    if (!Battle().ModePlay->GhostItem && Battle().Attempt() == AttemptState::Open) {
        throw std::runtime_error(fmt::format("no shape can be held at ({:.2f}, {:.2f})", point.x, point.y));
    }
}

void LevelPlayer::Drop(Vec2 point) {
    Hold(point);
    game.Release();
}

std::vector<Vec2> LevelPlayer::Solution() const {
    std::vector<Vec2> points;
    for (const auto& copy : Battle().ModeTip->ParamDatas) {
        // Takes off the top edge that Hold adds again. With an edge of 0.5, a copy at height 2
        // gives 1.55, which Hold brings to 2.05.
        points.emplace_back(copy->Pos.x, copy->Pos.y - GetBattleEdgeTop() + ReleaseHeight);
    }
    return points;
}

void LevelPlayer::DropAll(const std::vector<Vec2>& points, Harness::Seconds pause) {
    const auto isOpen = [] { return Battle().Attempt() == AttemptState::Open; };
    for (size_t index = 0; index < points.size() && isOpen(); ++index) {
        Drop(points[index]);
        // No pause follows the last point, and a pause ends early with the attempt. At 60 frames a
        // second, 1 s is about 60 frames.
        for (float waited = 0; index + 1 < points.size() && waited < pause.count() && isOpen();
             waited += game.frameSeconds) {
            game.RunFrames();
        }
    }
}

AttemptState LevelPlayer::AwaitOutcome() {
    game.RunUntil([] { return Battle().Attempt() != AttemptState::Open; });
    return Battle().Attempt();
}

AttemptState LevelPlayer::PlaySolution(Harness::Seconds pause) {
    DropAll(Solution(), pause);
    return AwaitOutcome();
}

void LevelPlayer::AwaitRestart() {
    game.RunUntil([] { return Battle().Attempt() == AttemptState::Open && !IsPanelOpening(PanelId::Dialog_Cutscene); });
}

BattleProxy& LevelPlayer::Battle() {
    return *GetProxy<BattleProxy>();
}

WidgetShapeList& LevelPlayer::Tray() const {
    return *game.Find("Window_Battle/Tray").GetComponent<WidgetShapeList>();
}

void LevelPlayer::BootUnlessRunning() {
    if (!game.IsRunning()) {
        game.BootToMenu();
    }
}

}  // namespace VeskGame
