/*
 * Draws a chapter's card from its row and the player's purchase, and handles its buttons. `Fill`
 * sets the lock state first and then shows either the stars or the price. Buying goes through
 * `DLCProxy` and is announced on the bus, while playing puts the chapter and level into
 * `BattleProxy` and then changes the scene.
 */
#include "economy/chapters/WidgetDLCListItem.h"

#include <fmt/format.h>

#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/common/ItemIds.h"
#include "core/common/SkinImages.h"
#include "core/events/MessageBus.h"
#include "core/services/ToolLang.h"
#include "economy/chapters/DLCProxy.h"
#include "economy/rewards/Claims.h"
#include "play/levels/BattleProxy.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

using TableConsts::GateTypes;

std::shared_ptr<WidgetDLCListItemData> WidgetDLCListItemData::Create(ClientROTableDLC chapter) {
    auto row = std::make_shared<WidgetDLCListItemData>();
    row->Name = "dlc_" + chapter.Id;
    // Moved only after the name is built, which still needs the id.
    row->ROData = std::move(chapter);
    return row;
}

REGISTER_COMPONENT(WidgetDLCListItem);

void WidgetDLCListItem::Fields(FieldList& fields) {
    // A template may leave out the optional parts, so each needs a test before it is used
    // directly.
    fields.Optional("goLock", goLock);
    fields.Optional("goUnlock", goUnlock);
    fields.Add("imgBg", imgBg);
    fields.Optional("goPrice", goPrice);
    fields.Optional("spritePriceType", spritePriceType);
    fields.Optional("labelPriceAmount", labelPriceAmount);
    fields.Add("labelTitle", labelTitle);
    fields.Optional("labelDesc", labelDesc);
    fields.Optional("labelStar", labelStar);
    fields.Optional("goBtnBuy", goBtnBuy);
    fields.Optional("goBtnFree", goBtnFree);
    fields.Optional("goBtnLevel", goBtnLevel);
    fields.Optional("goBtnPlay", goBtnPlay);
}

void WidgetDLCListItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnBuy, this, &WidgetDLCListItem::OnBtnBuyClick);
    // A free chapter takes the same path as a paid one, with a price of 0, and so gets its
    // purchase row too.
    OnClick(goBtnFree, this, &WidgetDLCListItem::OnBtnBuyClick);
    OnClick(goBtnLevel, this, &WidgetDLCListItem::OnBtnLevelClick);
    OnClick(goBtnPlay, this, &WidgetDLCListItem::OnBtnPlayClick);
}

void WidgetDLCListItem::Fill(WidgetDLCListItemData& row) {
    const ClientROTableDLC& chapter = row.ROData;
    const auto bought = GetProxy<DLCProxy>()->GetDLCRW(chapter.Id);
    // A chapter without a purchase row is locked, as is one whose row does not say unlocked.
    const bool isUnlocked = bought && bought->IsUnlockWithBool();
    SetActive(goLock, !isUnlocked);
    SetActive(goUnlock, isUnlocked);
    if (isUnlocked) {
        const BattleProxy& battle = *GetProxy<BattleProxy>();
        SetText(labelStar, fmt::format("{}/{}", battle.GetWinStar(GateTypes::DLC, chapter.Id),
                                       battle.GetTotalStar(GateTypes::DLC, chapter.Id)));
    } else if (spritePriceType) {
        // The price icon stands for the whole group: on a card without it, the amount and both buy
        // buttons are left as they are.
        spritePriceType->SetSpriteName(GetItemPreview(chapter.PriceType));
        SetText(labelPriceAmount, NumberText(chapter.PriceAmount));
        SetActive(goPrice, chapter.PriceAmount != 0);
        SetActive(goBtnBuy, chapter.PriceAmount != 0);
        SetActive(goBtnFree, chapter.PriceAmount == 0);
    }
    imgBg->image = GetDLCTexture(chapter.Id);
    labelTitle->SetKey(chapter.Title);
    if (labelDesc) {
        labelDesc->SetKey(chapter.Desc);
    }
}

void WidgetDLCListItem::OnBtnBuyClick() {
    const ClientROTableDLC& chapter = GetItemData()->ROData;
    // A purchase that fails ends here, with no sound and no message, and the card stays locked.
    if (PaidOrTold(GetProxy<DLCProxy>()->BuyDLC(chapter), chapter.PriceType, chapter.PriceAmount)) {
        Audio::Play("Reward");
        // The panel answers by refreshing its list, which fills this card again as unlocked.
        SendAction(AppActionId::DLC_BUY_CHANGED, Ref<WidgetDLCListItem>(this));
    }
}

void WidgetDLCListItem::OnBtnLevelClick() {
    // The lock mark itself is the test for a bought chapter, so a card whose template has no
    // `goLock` counts as unlocked.
    if (!goLock || !goLock->IsActiveInHierarchy()) {
        SendAction(AppActionId::DLC_CHAPTER_CLICKED, Ref<WidgetDLCListItem>(this));
    }
}

void WidgetDLCListItem::OnBtnPlayClick() {
    if (goLock && goLock->IsActiveInHierarchy()) {
        return;
    }
    const std::string& chapterId = GetItemData()->ROData.Id;
    GetProxy<DLCProxy>()->SaveLastPlay(chapterId);
    BattleProxy& battle = *GetProxy<BattleProxy>();
    const int passed = battle.GetPassedLevel(GateTypes::DLC, chapterId);
    battle.CurrGateType = GateTypes::DLC;
    battle.CurrChapterId = chapterId;
    // Picks the level after the last one passed, or the last level once all are passed: 4 of 10
    // gives 5, and 10 of 10 gives 10.
    battle.SpecialGateNum = passed < battle.GetTotalLevel(GateTypes::DLC, chapterId) ? passed + 1 : passed;
    // Comes last, so that the type, chapter and level are all set before the scene changes.
    ChangeScene(GlobalConsts::Scene_Battle);
}

}  // namespace VeskGame
