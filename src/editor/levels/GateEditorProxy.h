#pragma once

#include "core/app/DataProxyBase.h"
#include "editor/levels/GateEditorModeFixed.h"
#include "editor/levels/GateEditorModePlay.h"
#include "editor/levels/GateEditorRoot.h"
#include "editor/levels/LevelLibrary.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

/// The level editor's state, and its rules for changing modes, verifying and saving.
class GateEditorProxy : public DataProxyBase, public LevelLibrary {
public:
    using EditorModeTypes = GlobalConsts::EditorModeTypes;

    void Setup() override;

    void EnterMode(EditorModeTypes status);
    void BackMode();
    void ResetMode() { CurrMode->Clear(); }
    bool IsInMode(EditorModeTypes status) const { return CurrMode && CurrMode->Status == status; }

    void UpdateTouch(const Object& touchArea, WidgetShapesFixed& palette, WidgetShapesFixedParam& panel);
    Vec3 PointerOnField() const;
    /// Stops the editing until the failure notice has run the action.
    void PlayFail(Callback<> action);
    /// A failure after which the test play begins anew.
    void FailTestPlay();
    void PlayMeteorite() const;

    void NewLevel(TableConsts::GateTypes type, const std::string& chapterId);
    void OpenLevel(const ClientROTableGate& gate);
    void ParseLevel();

    /// Drops a shape that is still held, and notes the layout of a level with an egg before the meteorites come.
    void PreSavePosParam(int hard);
    bool VerifyGateData() const;
    static bool IsDesignResolution();
    bool VerifyLevelNum() const;
    /// The open level goes to its own chapter, whichever is given. False when it could not be written.
    [[nodiscard]] bool SaveGate(TableConsts::GateTypes type, const std::string& chapterId);

    Ref<VeskGame::GateEditorRoot> GateEditorRoot;
    GateEditorModeLevel ModeLevel;
    GateEditorModeFixed ModeFixed;
    GateEditorModePlay ModePlay;
    GateEditorModeVerify ModeVerify;
    GateEditorModeBase* CurrMode = nullptr;
    bool IsPlayFail = false;
    /// The open level is in the database already.
    bool IsUpdateLevel = false;
    /// What the level page lists.
    TableConsts::GateTypes CurrGateType = TableConsts::GateTypes::Normal;
    std::string CurrChapterId = TableConsts::DefaultChapterIdNormal;
    std::optional<ClientROTableGate> CurrGateData;
    bool IsContainMeteorite = false;

private:
    void OnGateEditorLoadStart();
    void OnGateEditorLoadDone();
    void HandlerModeChange(EditorModeTypes status);
    void StartEditing(GateEditorModeBase& mode);
    void ClearTestPlay();
};

}  // namespace VeskGame
