/*
 * Fills a grid with one row per level number of a chapter group and shows the group's progress
 * above it. SetupLevel stores the group and rebuilds the rows, and Refresh then works out the
 * header from the stored group and the passed count that BattleProxy reports.
 */
#include "play/lobby/WidgetLevelList.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "play/levels/BattleProxy.h"
#include "runtime/base/Log.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/ProgressBar.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetLevelList);

void WidgetLevelList::Fields(FieldList& fields) {
    WidgetGridList::Fields(fields);
    fields.Add("goBtnBack", goBtnBack);
    fields.Add("labelRange", labelRange);
    fields.Add("labelStar", labelStar);
    fields.Add("progressBar", progressBar);
    fields.Add("labelProgress", labelProgress);
}

void WidgetLevelList::OnBegin() {
    WidgetGridList::OnBegin();
    OnClick(goBtnBack, this, [] { SendAction(AppActionId::LEVEL_BACK_CLICKED); });
}

void WidgetLevelList::Refresh() {
    WidgetGridList::Refresh();
    // Until SetupLevel has stored a group there is no range to show, and reading the empty
    // optional would be undefined.
    if (!ChapterData) {
        return;
    }
    const WidgetChapterListItemData& group = *ChapterData;
    // Both ends belong to the group, so levels 11 to 20 give 20 - 11 + 1 = 10.
    const int count = group.LevelEnd - group.LevelStart + 1;
    const int passed =
        GetProxy<BattleProxy>()->GetPassedLevel(group.GateType, group.ChapterId, group.LevelStart, group.LevelEnd);
    labelRange->SetText(ToolLang::GetMsg("LANG_Lobby_Range", group.LevelStart, group.LevelEnd));
    labelStar->SetText(group.StarText());
    labelProgress->SetText(NumberText(passed) + "/" + NumberText(count));
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. A group
    // without levels shows 0 instead of dividing by zero.
    progressBar->SetValue(count > 0 ? static_cast<float>(passed) / static_cast<float>(count) : 0);
}

void WidgetLevelList::OnLayout() {
    WidgetGridList::OnLayout();
    SpreadRows();
}

void WidgetLevelList::SetupLevel(const WidgetChapterListItemData& chapter) {
    Log::Info("加载关卡列表 {}-{}", chapter.LevelStart, chapter.LevelEnd);
    // Must come before the Refresh below, which reads the stored group.
    ChapterData = chapter;
    ItemDatas.clear();
    for (int num = chapter.LevelStart; num <= chapter.LevelEnd; ++num) {
        ItemDatas.push_back(WidgetLevelListItemData::Create(chapter.GateType, chapter.ChapterId, num));
    }
    SortBy(&CustomSortLevel);
    Show();
    Refresh();
    ResetPosition();
}

bool WidgetLevelList::CustomSortLevel(const WidgetLevelListItemData& left, const WidgetLevelListItemData& right) {
    return left.Num < right.Num;
}

}  // namespace VeskGame
