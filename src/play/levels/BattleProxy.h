#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/app/DataProxyBase.h"
#include "play/levels/LevelProgress.h"
#include "play/modes/BattleModeFixed.h"
#include "play/modes/BattleModePlay.h"
#include "play/modes/BattleModeTip.h"
#include "play/modes/BattleModeVerify.h"

namespace VeskGame {

class BattleRoot;

/// Where one try at a level stands. Only an open one can end, so each has exactly one outcome.
enum class AttemptState {
    /// No level is entered, or the one asked for cannot be played.
    None,
    Open,
    Passed,
    Failed,
    /// The player restarted or left.
    GivenUp,
};

/// Leads one level from its entry to its win or its restart, and answers for the player's progress.
class BattleProxy : public DataProxyBase, public LevelProgress {
public:
    void Setup() override;

    /// Enters the latest unlocked level of the current chapter, or the one after it when that has stars.
    void EnterDefaultLevel();
    /// The caller clears the shapes of an earlier level first.
    void EnterLevel(GateTypes type, const std::string& chapterId, int num);
    /// Makes the level's shapes. False, after a line in the log, when its layouts cannot be played.
    bool ParseLevel();
    void EnterNextLevel();
    void CleanForNextLevel();
    void CleanForRestartLevel() { ModePlay->Clear(); }
    void ShowTutorial();

    void UpdateTouch(const Object& touchArea, WidgetShapeList& tray);
    void ShowTip();
    /// Keeps the layout as it is before the meteorites fall.
    void PreSavePosParam();
    bool IsContainMeteorite() const { return CurrGateDataRO && CurrGateDataRO->IsContainMeteorite(); }

    AttemptState Attempt() const { return attempt; }
    bool IsPlayFail() const { return attempt == AttemptState::Failed; }
    // These end the attempt, and do nothing when it has already ended.
    void PlaySucc(bool isSkipLevel);
    void PlaySuccWithSkip() { PlaySucc(true); }
    void PlayFail(GlobalConsts::BattleFailTypes type);
    /// True when this ended it.
    bool GiveUp() { return EndAttempt(AttemptState::GivenUp); }

    /// Records a pass, with its solution unless an earlier one had more stars, and unlocks the next level. False when
    /// that could not be written: then nothing of it is kept, and the played shapes move on as before.
    [[nodiscard]] bool PassLevel(int star, float passTime);
    /// These two change nothing, `CurrStar` included, when they cannot be written.
    [[nodiscard]] bool SaveStar3();
    bool IsExpDrawDone() const { return CurrGateDataRW && CurrGateDataRW->IsExpDrawWithBool(); }
    [[nodiscard]] bool DrawExp();

    /// Leads through the cut-scene, the offer of three stars and the request for a rating to the win window.
    void OpenWinCutscene();
    /// True when it asks for a rating; otherwise it opens the win window at once.
    bool ShowRateDialog();
    void ShowWin();

    void RestartLevelWithCutscene();
    void RestartLevelManual();
    void RestartLevel();
    void BackMainManual();

    static std::string SerializedArray(const GameModeBase::Items& items);
    /// None, after a line in the log, for a text that cannot be read.
    static std::optional<ShapeParamDatas> ParseShapeDatas(std::string_view text);
    /// Whether the layout was read, and has only known shapes that the physics can work with.
    static bool CanBeMade(const std::optional<ShapeParamDatas>& layout);
    static ShapeParamDatas CopyTipDatas(const ShapeParamDatas& datas);

    // Whoever opens the level scene sets these three. A `SpecialGateNum` of 0 asks for the chapter's default level.
    GateTypes CurrGateType = GateTypes::Normal;
    std::string CurrChapterId = TableConsts::DefaultChapterIdNormal;
    int SpecialGateNum = 0;

    Ref<VeskGame::BattleRoot> BattleRoot;
    std::optional<ClientROTableGate> CurrGateDataRO;
    std::optional<ClientRWTableGate> CurrGateDataRW;
    /// The stars of the last pass since the level was entered.
    int CurrStar = 0;

    // Made anew at every entry.
    std::unique_ptr<BattleModeFixed> ModeFixed;
    std::unique_ptr<BattleModePlay> ModePlay;
    std::unique_ptr<BattleModeTip> ModeTip;
    std::unique_ptr<BattleModeVerify> ModeVerify;

    /// Asks the win window to choose a new offer.
    bool IsAdRefreshEnable = false;
    /// Asks the battle window to measure the frame rate.
    bool IsQualityDetectEnable = false;

private:
    void OnLoadStart();
    void OnLoadDone();
    bool EndAttempt(AttemptState outcome);
    [[nodiscard]] bool SaveSolution(int star, float passTime);
    [[nodiscard]] bool SaveCurrentRow(ClientRWTableGate row);
    void OnWinCutsceneDone();
    void CloseRateDialog();

    AttemptState attempt = AttemptState::None;
};

}  // namespace VeskGame
