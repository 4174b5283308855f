/*
 * Builds the data of one level and draws its cell from the progress kept in BattleProxy. Fill sets
 * the lock, pass mark, preview, number, stars and meteorite mark for the row it is given. A press
 * on an unlocked cell writes the level's gate type, chapter and number into BattleProxy, and only
 * then changes to the battle scene.
 */
#include "play/lobby/WidgetLevelListItem.h"

#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/GlobalConsts.h"
#include "core/common/Hierarchy.h"
#include "play/levels/BattleProxy.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

std::shared_ptr<WidgetLevelListItemData> WidgetLevelListItemData::Create(TableConsts::GateTypes gateType,
                                                                         std::string chapterId, int num) {
    auto row = std::make_shared<WidgetLevelListItemData>();
    // The name comes from the number alone, so level 7 is "level_7" in every chapter.
    row->Name = "level_" + std::to_string(num);
    row->GateType = gateType;
    row->ChapterId = std::move(chapterId);
    row->Num = num;
    return row;
}

REGISTER_COMPONENT(WidgetLevelListItem);

void WidgetLevelListItem::Fields(FieldList& fields) {
    fields.Add("goBtnLevel", goBtnLevel);
    fields.Add("labelLevel", labelLevel);
    fields.Add("goStars", goStars);
    fields.Add("goUnlock", goUnlock);
    fields.Add("goLock", goLock);
    fields.Add("goPass", goPass);
    fields.Add("goMarkIsMeteorite", goMarkIsMeteorite);
    preview.Fields(fields);
}

void WidgetLevelListItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnLevel, this, &WidgetLevelListItem::OnBtnLevelClick);
}

void WidgetLevelListItem::Fill(WidgetLevelListItemData& row) {
    const BattleProxy& battle = *GetProxy<BattleProxy>();
    const bool isUnlocked = battle.IsLevelUnlock(row.GateType, row.ChapterId, row.Num);
    goUnlock->SetActive(isUnlocked);
    goLock->SetActive(!isUnlocked);
    // The range from Num to Num holds one level, which turns the passed count into a yes or no.
    goPass->SetActive(isUnlocked && battle.GetPassedLevel(row.GateType, row.ChapterId, row.Num, row.Num) > 0);
    if (isUnlocked) {
        preview.ShowLevel(row.GateType, row.ChapterId, row.Num);
    } else {
        // Without this, a cell that was filled before could keep the picture of an unlocked level.
        preview.Clear();
    }

    labelLevel->SetText(NumberText(row.Num));
    ShowFirst(goStars, battle.GetWinStar(row.GateType, row.ChapterId, row.Num, row.Num));
    const auto level = battle.GetGateRO(row.GateType, row.ChapterId, row.Num);
    // A level that the proxy can't find gives no mark.
    goMarkIsMeteorite->SetActive(level && level->IsContainMeteorite());
}

void WidgetLevelListItem::OnBtnLevelClick() {
    // Tests the lock object that Fill switched, so a press agrees with what the cell shows.
    if (goLock->IsActiveInHierarchy()) {
        return;
    }
    const WidgetLevelListItemData& row = *GetItemData();
    BattleProxy& battle = *GetProxy<BattleProxy>();
    battle.CurrGateType = row.GateType;
    battle.CurrChapterId = row.ChapterId;
    battle.SpecialGateNum = row.Num;
    ChangeScene(GlobalConsts::Scene_Battle);
}

}  // namespace VeskGame
