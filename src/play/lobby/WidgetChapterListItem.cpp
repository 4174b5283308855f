/*
 * Shows one group of levels as a tile, with its range, its stars and either a preview or a lock
 * message. The row data carries the range, and the proxy is asked for stars and lock state when
 * the tile is filled. A click on an unlocked tile sends the tile itself as a message, from which
 * PanelLobby takes the row data to open the grid.
 */
#include "play/lobby/WidgetChapterListItem.h"

#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "play/levels/BattleProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

std::shared_ptr<WidgetChapterListItemData> WidgetChapterListItemData::Create(TableConsts::GateTypes gateType,
                                                                             std::string chapterId, int levelStart,
                                                                             int levelEnd) {
    auto row = std::make_shared<WidgetChapterListItemData>();
    // Levels 11 to 20 give the name "level_11-20".
    row->Name = fmt::format("level_{}-{}", levelStart, levelEnd);
    row->GateType = gateType;
    row->ChapterId = std::move(chapterId);
    row->LevelStart = levelStart;
    row->LevelEnd = levelEnd;
    return row;
}

std::string WidgetChapterListItemData::StarText() const {
    const BattleProxy& battle = *GetProxy<BattleProxy>();
    // Both numbers cover the same inclusive range, so ten levels with 17 stars won give "17/30".
    return fmt::format("{}/{}", battle.GetWinStar(GateType, ChapterId, LevelStart, LevelEnd),
                       battle.GetTotalStar(GateType, ChapterId, LevelStart, LevelEnd));
}

REGISTER_COMPONENT(WidgetChapterListItem);

void WidgetChapterListItem::Fields(FieldList& fields) {
    fields.Add("goBtnChapter", goBtnChapter);
    fields.Add("labelRangeStart", labelRangeStart);
    fields.Add("labelRangeEnd", labelRangeEnd);
    fields.Add("labelStar", labelStar);
    // The one optional label here, which is why Fill sets its text through the SetText helper and
    // not on the label itself.
    fields.Optional("labelLock", labelLock);
    fields.Add("goUnlock", goUnlock);
    fields.Add("goLock", goLock);
    // The preview adds its own fields to the same list, so they are set up on the tile.
    preview.Fields(fields);
}

void WidgetChapterListItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnChapter, this, &WidgetChapterListItem::OnBtnChapterClick);
}

void WidgetChapterListItem::Fill(WidgetChapterListItemData& row) {
    // A locked tile never gets a picture, so it passes this check at the next fill and can change
    // once its levels are unlocked.
    if (!preview.IsEmpty()) {
        return;
    }
    // The first level decides for the whole group: a tile for 11 to 20 opens as soon as level 11
    // does.
    const bool isUnlocked = GetProxy<BattleProxy>()->IsLevelUnlock(row.GateType, row.ChapterId, row.LevelStart);
    goUnlock->SetActive(isUnlocked);
    goLock->SetActive(!isUnlocked);
    if (isUnlocked) {
        preview.ShowLevel(row.GateType, row.ChapterId, row.LevelStart);
    } else {
        // The message gets the number of the level before the group: 10 for a tile that starts at
        // 11.
        SetText(labelLock, ToolLang::GetMsg("LANG_Lobby_Locked", row.LevelStart - 1));
    }
    labelRangeStart->SetText(NumberText(row.LevelStart));
    labelRangeEnd->SetText(NumberText(row.LevelEnd));
    labelStar->SetText(row.StarText());
}

void WidgetChapterListItem::OnBtnChapterClick() {
    // The lock object that Fill switches on or off doubles as the lock state, so clicks on a
    // locked tile are ignored.
    if (!goLock->IsActiveInHierarchy()) {
        SendAction(AppActionId::NORMAL_CHAPTER_CLICKED, Ref<WidgetChapterListItem>(this));
    }
}

}  // namespace VeskGame
