/*
 * Runs the level page, where levels are listed, opened, created, moved and deleted. The type
 * toggles set the current type and chapter in `GateEditorProxy`, the popup then picks a range of
 * the normal chapter or one of the extra chapters, and the grid is filled from that choice. Totals
 * and log texts read the same proxy state, so the toggles and the popup must be evaluated before
 * anything that counts or lists levels. Moves and deletions leave their result in a flag, which
 * the following refresh turns into a tip.
 */
#include "editor/windows/WidgetGateEidtorNum.h"

#include <algorithm>

#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/common/Hierarchy.h"
#include "core/services/ToolLang.h"
#include "editor/levels/GateEditorProxy.h"
#include "runtime/base/EnumNames.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PopupList.h"
#include "runtime/ui/TextInput.h"
#include "runtime/ui/Toggle.h"

namespace VeskGame {
namespace {

using TableConsts::GateTypes;

constexpr int FirstExtraChapterId = 19100001;

GateEditorProxy& Editor() {
    return *GetProxy<GateEditorProxy>();
}

// Counts the chapter that is current at the time of the call, so the result changes as soon as
// `CurrChapterId` does.
int Total() {
    return Editor().GetGateTotal(Editor().CurrGateType, Editor().CurrChapterId);
}

// At least 1, because `RangeItems` steps by this number and would never end with 0.
int RangeSize() {
    return std::max(1, Settings().PreviewLevelEditor);
}

/// The listed chapter, as the log names it.
std::string ChapterText() {
    return fmt::format("gateType={} chapterId={}", NameOf(Editor().CurrGateType), Editor().CurrChapterId);
}

// The item at place 0 is `DLC-1`. A chapter count of 0 gives an empty list.
std::vector<std::string> ExtraChapterItems() {
    std::vector<std::string> items;
    for (int number = 1; number <= Settings().ChapterCountInEditor; ++number) {
        items.push_back(fmt::format("DLC-{}", number));
    }
    return items;
}

// Splits the levels into labelled ranges, the last of which may be shorter. With 45 levels and a
// size of 20 the steps 0, 20 and 40 give `1-20`, `21-40` and `41-45`. No levels give no items.
std::vector<std::string> RangeItems(int total) {
    std::vector<std::string> items;
    for (int before = 0; before < total; before += RangeSize()) {
        items.push_back(fmt::format("{}-{}", before + 1, std::min(total, before + RangeSize())));
    }
    return items;
}

}  // namespace

REGISTER_COMPONENT(WidgetGateEidtorNum);

void WidgetGateEidtorNum::Fields(FieldList& fields) {
    fields.Add("gateTypeToggles", gateTypeToggles);
    fields.Add("gatePopupList", gatePopupList);
    fields.Add("labelTotal", labelTotal);
    fields.Add("inputOpenLevel", inputOpenLevel);
    fields.Add("goBtnOpen", goBtnOpen);
    fields.Add("moveFromPopupList", moveFromPopupList);
    fields.Add("moveToPopupList", moveToPopupList);
    fields.Add("inputMoveFrom", inputMoveFrom);
    fields.Add("inputMoveTo", inputMoveTo);
    fields.Add("moveToggles", moveToggles);
    fields.Add("goBtnMove", goBtnMove);
    fields.Add("goMoveTip", goMoveTip);
    fields.Add("inputDeleteLevel", inputDeleteLevel);
    fields.Add("goBtnDelete", goBtnDelete);
    fields.Add("goDeleteTip", goDeleteTip);
    fields.Add("goBtnNew", goBtnNew);
    fields.Add("goLevelListTemplate", goLevelListTemplate);
}

void WidgetGateEidtorNum::OnBegin() {
    WidgetBase::OnBegin();
    for (const auto& toggle : moveToggles) {
        OnClick(toggle->Owner(), this, &WidgetGateEidtorNum::RefreshMoveToggle);
    }
    OnClick(goBtnOpen, this, &WidgetGateEidtorNum::OnBtnOpenClick);
    OnClick(goBtnMove, this, &WidgetGateEidtorNum::OnBtnMoveClick);
    OnClick(goBtnDelete, this, &WidgetGateEidtorNum::OnBtnDeleteClick);
    OnClick(goBtnNew, this, [] { Editor().NewLevel(Editor().CurrGateType, Editor().CurrChapterId); });
    for (const auto& toggle : gateTypeToggles) {
        OnClick(toggle->Owner(), this, &WidgetGateEidtorNum::ShowAndRefresh);
    }
    gatePopupList->onChange.Add(Bind(this, &WidgetGateEidtorNum::OnGateListChanged));
    // Sets the type and chapter from the toggles before the first level list is built.
    RefreshUI();
    SteupMoveChapter();
    // The template only serves to be copied by `SetupLevel`, so it stays hidden itself.
    goLevelListTemplate->SetActive(false);
}

// The grid comes last, as it is filled from the popup's selection.
void WidgetGateEidtorNum::ShowAndRefresh() {
    Show();
    Refresh();
    SetupLevel();
}

// Index 0 or below is the normal chapter, and the extra chapters follow from 1: index 1 gives
// `19100001` and index 3 gives `19100003`.
std::string WidgetGateEidtorNum::GetChapterIdByIndex(int index) {
    return index <= 0 ? TableConsts::DefaultChapterIdNormal : std::to_string(FirstExtraChapterId + index - 1);
}

// The order matters: the toggles decide the type and chapter, the range list depends on both, and
// the total shown last counts the chapter chosen.
void WidgetGateEidtorNum::RefreshUI() {
    RefreshGateTypeToggle();
    RefreshLevelRange();
    RefreshReadUI();
}

void WidgetGateEidtorNum::RefreshReadUI() {
    RefreshOpen();
    RefreshMove();
    RefreshDelete();
}

// The toggles are told apart by the names of their objects, so renaming one in the scene
// disconnects it. With none switched on, the type and chapter stay as they were.
void WidgetGateEidtorNum::RefreshGateTypeToggle() {
    for (const auto& toggle : gateTypeToggles) {
        const std::string& name = toggle->Owner().name;
        const bool isNormal = name == "Toggle1";
        if (!isNormal && name != "Toggle2") {
            Log::Info("选中 {} 未知关卡类型", name);
        } else if (toggle->Value()) {
            Editor().CurrGateType = isNormal ? GateTypes::Normal : GateTypes::DLC;
            // The extra type begins at its first chapter; `SelectRange` replaces it with the
            // chapter picked in the popup.
            Editor().CurrChapterId = GetChapterIdByIndex(isNormal ? 0 : 1);
            Log::Info("选中 {} {}", name, ChapterText());
        }
    }
}

// The popup means different things by type: whole chapters for the extra levels, ranges of one
// chapter for the normal ones. Rebuilding it goes back to the first item, so an earlier choice is
// lost.
void WidgetGateEidtorNum::RefreshLevelRange() {
    const GateTypes type = Editor().CurrGateType;
    auto& items = gatePopupList->items;
    items.clear();
    if (type == GateTypes::DLC) {
        items = ExtraChapterItems();
    } else if (type == GateTypes::Normal) {
        items = RangeItems(Total());
    } else {
        Log::Info("未知关卡类型错误！{}", NameOf(type));
    }
    // A normal chapter without levels has no ranges, and then nothing is selected.
    if (!items.empty()) {
        gatePopupList->Select(items.front());
        Log::Info("设定预览范围 {}/{} {}", items.front(), gatePopupList->Value(), Total());
    }
}

void WidgetGateEidtorNum::RefreshOpen() {
    labelTotal->SetText(std::to_string(Total()));
}

void WidgetGateEidtorNum::RefreshMove() {
    RefreshMoveToggle();
    // Reading the flag also clears it, so the tip shows after a successful move and is gone at the
    // next refresh.
    goMoveTip->SetActive(std::exchange(IsMoved, false));
}

// Keeps the chosen side in `IsFront` for the next move. If neither radio button is on, the former
// side remains.
void WidgetGateEidtorNum::RefreshMoveToggle() {
    for (const auto& toggle : moveToggles) {
        const std::string& name = toggle->Owner().name;
        const bool isFrontRadio = name == "Radio_Front";
        if (!isFrontRadio && name != "Radio_Back") {
            Log::Info("选中 {} 未知移动方式", name);
        } else if (toggle->Value()) {
            IsFront = isFrontRadio;
        }
    }
}

void WidgetGateEidtorNum::RefreshDelete() {
    goDeleteTip->SetActive(std::exchange(IsDeleted, false));
}

// The normal chapter sits at place 0, ahead of the extra ones, so that a popup index can go
// straight into `GetChapterIdByIndex`.
void WidgetGateEidtorNum::SteupMoveChapter() {
    auto items = ExtraChapterItems();
    items.insert(items.begin(), ToolLang::GetMsg("LANG_Editor_Normal"));
    for (const auto& popup : {moveFromPopupList, moveToPopupList}) {
        popup->items = items;
        popup->SetValue(items.front());
    }
}

// Replaces the whole grid with a fresh copy of the template beside it, then fills it.
// `RefreshLevel` reuses the existing copy, so this must have run once before.
void WidgetGateEidtorNum::SetupLevel() {
    if (LevelList) {
        LevelList->Owner().Destroy();
    }
    const Object& prefab = *goLevelListTemplate;
    LevelList = AddPrefabToTarget(*prefab.Parent(), prefab, &prefab)->GetComponent<WidgetLevelEditorList>();
    LevelList->Show();
    RefreshLevel();
}

void WidgetGateEidtorNum::RefreshLevel() {
    // Noted so that `OnGateListChanged` can ignore a selection that is already loaded.
    PrevPopupItem = gatePopupList->Value();
    // Must come before the log and the items, because for the extra type it also sets the current
    // chapter.
    if (const auto range = SelectRange()) {
        Log::Info("加载关卡列表 {} {}-{}", ChapterText(), range->first, range->last);
        LevelList->ItemDatas.clear();
        for (int num = range->first; num <= range->last; ++num) {
            LevelList->ItemDatas.push_back(
                WidgetLevelEditorListItemData::Create(Editor().CurrGateType, Editor().CurrChapterId, num));
        }
        LevelList->SortBy(&CustomSortLevel);
    }
    // Also without a range, so that the last level of one goes from the grid when it is deleted.
    LevelList->Refresh();
}

// Turns the popup's selection into first and last level numbers. The extra type takes the whole
// chapter, and an empty one gives 1 to 0, for which the caller's loop adds nothing.
std::optional<WidgetGateEidtorNum::Range> WidgetGateEidtorNum::SelectRange() {
    const GateTypes type = Editor().CurrGateType;
    const int index = gatePopupList->Index();
    if (type == GateTypes::DLC) {
        // This popup has no entry for the normal chapter, hence the added 1: place 0 is chapter
        // index 1. A missing selection counts as place 0.
        Editor().CurrChapterId = GetChapterIdByIndex(std::max(index, 0) + 1);
        return Range{1, Total()};
    }
    if (type != GateTypes::Normal) {
        Log::Info("未知关卡类型错误！{}", NameOf(type));
        return Range{};
    }
    // With a size of 20, index 2 starts at 41 and ends at 60, or at 45 when there are only 45
    // levels.
    const int first = index * RangeSize() + 1;
    // The second case arises when deletions empty the selected range, such as 41 onwards with 40
    // levels left.
    if (index < 0 || first > Total()) {
        Log::Info("加载关卡列表失败，未找到对应关卡 {} {}/{}", NameOf(type), first, Total());
        return std::nullopt;
    }
    return Range{first, std::min(Total(), (index + 1) * RangeSize())};
}

bool WidgetGateEidtorNum::CustomSortLevel(const WidgetLevelEditorListItemData& left,
                                          const WidgetLevelEditorListItemData& right) {
    return left.Num < right.Num;
}

void WidgetGateEidtorNum::OnGateListChanged() {
    if (gatePopupList->Value() == PrevPopupItem) {
        Log::Info("下拉列表值未改变！{}", PrevPopupItem);
        return;
    }
    Log::Info("下拉列表值改变，重新加载 {}", gatePopupList->Value());
    SetupLevel();
    // Follows `SetupLevel`, which may have switched the chapter that the total counts.
    RefreshOpen();
}

// The number is looked up in the listed chapter. Text that is no number and a number without a
// level are only logged, and the page stays unchanged.
void WidgetGateEidtorNum::OnBtnOpenClick() {
    const std::string level = fmt::format("{} {}", ChapterText(), inputOpenLevel->Text());
    const auto num = ParseInt(inputOpenLevel->Text());
    if (!num) {
        Log::Info("打开关卡失败 {}/{}", level, Total());
    } else if (const auto gate = Editor().GetGate(Editor().CurrChapterId, *num)) {
        Log::Info("打开关卡成功 {}", level);
        Editor().OpenLevel(*gate);
        RefreshUI();
    } else {
        Log::Info("打开关卡失败,未找到关卡数据 {}/{}", level, Total());
    }
}

// Both chapters come from the move popups, independently of the chapter in the grid; only the type
// is the listed one.
void WidgetGateEidtorNum::OnBtnMoveClick() {
    const std::string chapterIdFrom = GetChapterIdByIndex(moveFromPopupList->Index());
    const std::string chapterIdTo = GetChapterIdByIndex(moveToPopupList->Index());
    const std::string move =
        fmt::format("gateType={} chapterIdFrom={} chapterIdTo={} {} >>> {}", NameOf(Editor().CurrGateType),
                    chapterIdFrom, chapterIdTo, inputMoveFrom->Text(), inputMoveTo->Text());
    const auto from = ParseInt(inputMoveFrom->Text());
    const auto to = ParseInt(inputMoveTo->Text());
    if (!from || !to) {
        Log::Info("移动关卡失败 {}", move);
        return;
    }
    // The result has to be stored before `RefreshReadUI`, which shows the tip from it and resets
    // it.
    IsMoved = Editor().MoveLevel(Editor().CurrGateType, chapterIdFrom, chapterIdTo, *from, *to, IsFront);
    Log::Info("{} {}", IsMoved ? "移动除关卡成功" : "移动除关卡失败,请确认关卡是否有效", move);
    RefreshLevel();
    RefreshReadUI();
}

void WidgetGateEidtorNum::OnBtnDeleteClick() {
    const std::string level = fmt::format("{} {}", ChapterText(), inputDeleteLevel->Text());
    const auto num = ParseInt(inputDeleteLevel->Text());
    if (!num) {
        Log::Info("删除关卡失败 {}", level);
        return;
    }
    // Unlike a move, a deletion has no popup of its own and applies to the listed chapter.
    IsDeleted = Editor().DeleteLevel(Editor().CurrChapterId, *num);
    Log::Info("{} {}", IsDeleted ? "删除关卡成功" : "删除关卡失败,请确认关卡是否有效", level);
    // The grid goes first, since `SelectRange` settles the chapter whose total is then shown.
    RefreshLevel();
    RefreshReadUI();
}

}  // namespace VeskGame
