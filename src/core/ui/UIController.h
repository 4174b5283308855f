#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/app/ToolSingletonMono.h"
#include "core/ui/PanelBase.h"

namespace VeskGame {

struct ClientROTableUIScene;

/// One entry of the window history.
struct PanelStackData {
    static PanelStackData Create(VeskGame::PanelId id, std::any data) { return {id, std::move(data)}; }
    std::string ToString() const;

    VeskGame::PanelId PanelId;
    std::any PanelData;
};

/// Makes each panel on its first show and owns it until the scene changes; keeps the history of windows.
class UIController : public ToolSingletonMono<UIController> {
public:
    using Panels = std::map<PanelId, Ref<PanelBase>>;

    void Fields(FieldList& fields) override;
    void Setup() override;

    void ShowNextPanel(PanelId id, std::any data);
    void ShowNextPanelLater(PanelId id, std::any data);
    void BackPrevPanel();
    void ShowSceneLoading(std::any data);
    void ClosePanelAll();

    void ShowDialogPanel(PanelId id, std::any data) { ShowSinglePanel(id, std::move(data), nullptr); }
    void OpenDialogLater(PanelId id, std::any data);
    void CloseDialogPanel(PanelId id) { HideSinglePanel(id); }
    PanelBase* ShowFullScreenMainPanel(PanelId id, std::any data);

    /// Null for a panel that has not been made.
    PanelBase* GetPanelById(PanelId id) const;
    bool IsPanelOpening(PanelId id) const;
    PanelId GetTopPanel() const;

    void AddPanelToControl(PanelId id, const std::string& key);
    PanelId GetPanelByKey(const std::string& key) const;
    std::string GetPanelKey(PanelId id) const;

private:
    /// Null when the panel cannot be made.
    PanelBase* ShowSinglePanel(PanelId id, std::any data, PanelBase* owner);
    void HideSinglePanel(PanelId id);
    bool ShowFullScreenPanel(PanelStackData entry);
    void ShowFullScreenMetaPanel(PanelBase& window);
    void HidePanelNotInShownList();
    void DestroyAllPanel(const Panels& spared);
    std::optional<ClientROTableUIScene> GetSceneData(PanelId id) const;
    PanelBase* AddPanel(PanelId id);

    Ref<Object> PanelRoot;
    Panels AllPanels;
    Panels ShownPanels;
    std::vector<PanelStackData> PanelStacks;
    std::map<PanelId, std::string> ManagedPanelId;
    std::map<std::string, PanelId> ManagedPanelKey;
};

inline namespace GlobalFunctions {

/// Opens a window on top of the history, which closes every dialog.
void OpenPanel(PanelId id, std::any data = {});
/// Goes back one window.
void ClosePanel();
void ClosePanelAll();
void OpenDialog(PanelId id, std::any data = {});
void CloseDialog(PanelId id);
void OpenSceneLoading(std::any data);

/// These two open on a following frame, and share one timer: a second request replaces one that still waits.
void OpenPanelLater(PanelId id, std::any data = {});
void OpenDialogLater(PanelId id, std::any data = {});

PanelBase* GetPanelById(PanelId id);
bool IsPanelOpening(PanelId id);
std::string GetPanelIdStr(PanelId id);
std::string GetTopPanelIdStr();

}  // namespace GlobalFunctions
}  // namespace VeskGame
