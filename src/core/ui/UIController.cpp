/*
 * Shows panels by id, making each from its prefab on the first show and reusing it from AllPanels
 * afterwards. A window goes through PanelStacks: ShowFullScreenPanel starts an empty ShownPanels,
 * shows the window and its attached bars, and then hides every made panel that did not get onto
 * the list. Dialogs go straight to ShowSinglePanel, so they are listed as shown but leave no
 * history. Setup must run before panels are shown, since it makes the root they hang from and
 * registers the keys that lead to their table rows.
 */
#include "core/ui/UIController.h"

#include <utility>

#include "core/app/DataProxyManager.h"
#include "core/common/Hierarchy.h"
#include "core/events/WidgetTimer.h"
#include "core/ui/UIResProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Stage.h"
#include "runtime/ui/Panel.h"

namespace VeskGame {

REGISTER_COMPONENT(UIController);

std::string PanelStackData::ToString() const {
    return " PanelId=" + NameOf(PanelId);
}

void UIController::Fields(FieldList& fields) {
    fields.Optional("PanelRoot", PanelRoot);
}

void UIController::Setup() {
    Log::Info("加载UI管理模块");
    if (!PanelRoot) {
        PanelRoot = GetUICamera()->AddChild("PanelRoot");
    }
    // EnumStart and EnumEnd only mark the bounds, and neither is registered.
    for (int value = static_cast<int>(PanelId::EnumStart) + 1; value < static_cast<int>(PanelId::EnumEnd); ++value) {
        AddPanelToControl(static_cast<PanelId>(value), NameOf(static_cast<PanelId>(value)));
    }
}

void UIController::ShowNextPanel(PanelId id, std::any data) {
    // Showing the window that is already on top adds no second entry, so a single step back still
    // leaves it.
    const bool isNewEntry = PanelStacks.empty() || PanelStacks.back().PanelId != id;
    if (isNewEntry) {
        PanelStacks.push_back(PanelStackData::Create(id, std::move(data)));
    }
    // An entry whose window could not be made is taken off again, so that the top of the history
    // stays the window in sight. An entry that was there before the call is kept.
    if (!ShowFullScreenPanel(PanelStacks.back()) && isNewEntry) {
        PanelStacks.pop_back();
    }
}

void UIController::ShowNextPanelLater(PanelId id, std::any data) {
    DelayDoAction(Owner(), Bind(this, [this, id, data] { ShowNextPanel(id, data); }), 0);
}

void UIController::BackPrevPanel() {
    if (!PanelStacks.empty()) {
        PanelStacks.pop_back();
    }
    if (PanelStacks.empty()) {
        Log::Error("Panel堆栈为空错误！");
        return;
    }
    ShowFullScreenPanel(PanelStacks.back());
}

void UIController::ShowSceneLoading(std::any data) {
    ShowNextPanel(PanelId::Window_Loading, std::move(data));
    // Runs after the loading window is up, so ShownPanels holds that window and its bars, and they
    // are spared while the other panels are destroyed.
    DestroyAllPanel(ShownPanels);
}

void UIController::ClosePanelAll() {
    // Walks a copy, because HideSinglePanel erases from ShownPanels. The panels are hidden, not
    // destroyed, and stay in AllPanels for the next show.
    for (const auto& [id, panel] : Panels(ShownPanels)) {
        HideSinglePanel(id);
    }
    ShownPanels.clear();
    PanelStacks.clear();
}

void UIController::OpenDialogLater(PanelId id, std::any data) {
    DelayDoAction(Owner(), Bind(this, [this, id, data] { ShowDialogPanel(id, data); }), 0);
}

PanelBase* UIController::ShowFullScreenMainPanel(PanelId id, std::any data) {
    return ShowSinglePanel(id, std::move(data), nullptr);
}

PanelBase* UIController::GetPanelById(PanelId id) const {
    const auto found = AllPanels.find(id);
    return found == AllPanels.end() ? nullptr : found->second.Get();
}

bool UIController::IsPanelOpening(PanelId id) const {
    const PanelBase* panel = GetPanelById(id);
    // A panel that was made but is hidden, itself or through a parent, does not count as open.
    return panel && panel->Owner().IsActiveInHierarchy();
}

PanelId UIController::GetTopPanel() const {
    // Reads the history alone, so an open dialog is never the answer.
    return PanelStacks.empty() ? PanelId::Invaild : PanelStacks.back().PanelId;
}

void UIController::AddPanelToControl(PanelId id, const std::string& key) {
    // GetPanelByKey returns this id for an unknown key, so a key registered under it could not be
    // told from a miss.
    if (id == PanelId::Invaild) {
        Log::Error("无法加入未知Panel错误！");
        return;
    }
    ManagedPanelId[id] = key;
    ManagedPanelKey[key] = id;
}

PanelId UIController::GetPanelByKey(const std::string& key) const {
    if (!ManagedPanelKey.contains(key)) {
        Log::Error("未找到UI key错误！{}", key);
        return PanelId::Invaild;
    }
    return ManagedPanelKey.at(key);
}

std::string UIController::GetPanelKey(PanelId id) const {
    if (!ManagedPanelId.contains(id)) {
        Log::Error("未找到UI Prefab错误！{}", NameOf(id));
        return "";
    }
    return ManagedPanelId.at(id);
}

PanelBase* UIController::ShowSinglePanel(PanelId id, std::any data, PanelBase* owner) {
    PanelBase* panel = GetPanelById(id);
    if (!panel) {
        panel = AddPanel(id);
    }
    if (panel) {
        panel->PanelData = std::move(data);
        // Null for windows and dialogs; a bar gets the window that brought it up.
        panel->MetaInfo.BelongPanel = owner;
        panel->ShowPanel();
        AllPanels[id] = panel;
        ShownPanels[panel->PanelId] = panel;
    }
    return panel;
}

void UIController::HideSinglePanel(PanelId id) {
    if (PanelBase* panel = GetPanelById(id)) {
        panel->HidePanel();
    }
    ShownPanels.erase(id);
}

// Takes a copy of the entry, because the data is moved out below. The entry in the history must
// keep its own for when the player comes back to the window.
bool UIController::ShowFullScreenPanel(PanelStackData entry) {
    // From here the list gathers only what this window brings up. Dialogs and the earlier window
    // drop off it, which is what gets them hidden at the end.
    Panels shownBefore = std::exchange(ShownPanels, {});
    PanelBase* window = ShowFullScreenMainPanel(entry.PanelId, std::move(entry.PanelData));
    if (!window) {
        // Nothing has been hidden yet, so putting the old list back leaves the earlier window and
        // its dialogs as they were.
        ShownPanels = std::move(shownBefore);
        return false;
    }
    ShowFullScreenMetaPanel(*window);
    // Comes after the bars are shown: a bar that both windows use is on the list again by now and
    // stays up without being hidden in between.
    HidePanelNotInShownList();
    return true;
}

void UIController::ShowFullScreenMetaPanel(PanelBase& window) {
    for (const std::string& key : window.MetaInfo.MetaList) {
        // A key that is not registered is logged and skipped, and the remaining bars are still
        // shown.
        if (const PanelId bar = GetPanelByKey(key); bar != PanelId::Invaild) {
            ShowSinglePanel(bar, window.PanelData, &window);
        }
    }
}

void UIController::HidePanelNotInShownList() {
    // A copy, because a panel may open or destroy others as it closes.
    for (const auto& [id, panel] : Panels(AllPanels)) {
        if (panel && !panel->IsDoomed() && !ShownPanels.contains(id)) {
            panel->HidePanel();
        }
    }
}

void UIController::DestroyAllPanel(const Panels& spared) {
    // The loop erases from AllPanels, so it walks a copy.
    for (const auto& [id, panel] : Panels(AllPanels)) {
        if (!spared.contains(id)) {
            panel->DestroyPanel();
            AllPanels.erase(id);
        }
    }
}

// The row depends on the current scene as well as the panel, so one panel can have another depth
// and other bars elsewhere. Without a row for this scene the panel cannot be made.
std::optional<ClientROTableUIScene> UIController::GetSceneData(PanelId id) const {
    return GetProxy<UIResProxy>()->GetSceneData(Stage::Current().SceneName(), GetPanelKey(id));
}

PanelBase* UIController::AddPanel(PanelId id) {
    const auto row = GetSceneData(id);
    const std::string path = row ? GetProxy<UIResProxy>()->GetPanelPrefab(row->PanelKey) : "";
    Object* instance = path.empty() ? nullptr : AddPrefabToTarget(*PanelRoot, path);
    if (!instance) {
        return nullptr;
    }
    // An instance exists only if a row was found, so the row can be dereferenced from here on.
    auto* panel = instance->GetComponent<PanelBase>();
    if (!panel) {
        Log::Error("AddPanel panel脚本未设定错误 panelId={} sceneData={} prefabName={}", NameOf(id), row->ToString(),
                   path);
        // Without this the useless instance would stay under PanelRoot, and each further try would
        // add another.
        instance->Destroy();
        return nullptr;
    }
    panel->SetMetaInfo(row->AttachList);
    instance->GetOrAddComponent<Panel>().depth = row->PanelDepth;
    return panel;
}

// Being inline, the namespace lets callers in VeskGame use these functions without naming it.
inline namespace GlobalFunctions {

void OpenPanel(PanelId id, std::any data) {
    UIController::Instance()->ShowNextPanel(id, std::move(data));
}

void ClosePanel() {
    UIController::Instance()->BackPrevPanel();
}

void ClosePanelAll() {
    UIController::Instance()->ClosePanelAll();
}

void OpenDialog(PanelId id, std::any data) {
    UIController::Instance()->ShowDialogPanel(id, std::move(data));
}

void CloseDialog(PanelId id) {
    UIController::Instance()->CloseDialogPanel(id);
}

void OpenSceneLoading(std::any data) {
    UIController::Instance()->ShowSceneLoading(std::move(data));
}

void OpenPanelLater(PanelId id, std::any data) {
    UIController::Instance()->ShowNextPanelLater(id, std::move(data));
}

void OpenDialogLater(PanelId id, std::any data) {
    UIController::Instance()->OpenDialogLater(id, std::move(data));
}

PanelBase* GetPanelById(PanelId id) {
    return UIController::Instance()->GetPanelById(id);
}

bool IsPanelOpening(PanelId id) {
    return UIController::Instance()->IsPanelOpening(id);
}

std::string GetPanelIdStr(PanelId id) {
    return NameOf(id);
}

std::string GetTopPanelIdStr() {
    return NameOf(UIController::Instance()->GetTopPanel());
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
