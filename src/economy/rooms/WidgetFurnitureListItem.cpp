/*
 * Turns one furniture offer into a card and handles its two build buttons. A row made by Create
 * carries its own copy of the offer; Fill reads that row, the user's level and the building state,
 * and decides which locks and buttons show. The click handlers take the offer from the current row
 * and hand it to BuildingProxy, through RecordBuilding for the level button and PayForBuilding for
 * the price button. The card keeps no state of its own about the purchase.
 */
#include "economy/rooms/WidgetFurnitureListItem.h"

#include <fmt/format.h>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/common/GlobalVariables.h"
#include "core/common/ItemIds.h"
#include "core/services/ToolLang.h"
#include "core/ui/Notices.h"
#include "economy/rooms/BuildingPayment.h"
#include "economy/rooms/BuildingProxy.h"
#include "runtime/base/Strings.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetFurnitureListItem);

// Name joins the three ids, so an offer with Id 7, RoomId 2 and FurnitureId 15 gives "7_2_15".
std::shared_ptr<WidgetFurnitureItemData> WidgetFurnitureItemData::Create(const ClientROTableBuildFurniture& offer) {
    auto row = std::make_shared<WidgetFurnitureItemData>();
    row->Name = fmt::format("{}_{}_{}", offer.Id, offer.RoomId, offer.FurnitureId);
    row->ItemRO = offer;
    return row;
}

void WidgetFurnitureListItem::Fields(FieldList& fields) {
    fields.Add("goLockLevel", goLockLevel);
    fields.Add("labelLevel", labelLevel);
    fields.Add("goLockOrder", goLockOrder);
    fields.Add("spriteAwaited", spriteAwaited);
    fields.Add("goRootBuildByLevel", goRootBuildByLevel);
    fields.Add("goBtnBuildByLevel", goBtnBuildByLevel);
    fields.Add("goRootBuildByPrice", goRootBuildByPrice);
    fields.Add("goBtnBuildByPrice", goBtnBuildByPrice);
    fields.Add("spritePriceType", spritePriceType);
    fields.Add("labelPriceAmount", labelPriceAmount);
    fields.Add("spriteFurniture", spriteFurniture);
    fields.Add("labelCharm", labelCharm);
}

void WidgetFurnitureListItem::OnBegin() {
    WidgetGridItem::OnBegin();
    OnClick(goBtnBuildByLevel, this, &WidgetFurnitureListItem::OnBtnBuildByLevelClick);
    OnClick(goBtnBuildByPrice, this, &WidgetFurnitureListItem::OnBtnBuildByPriceClick);
}

void WidgetFurnitureListItem::Fill(WidgetFurnitureItemData& row) {
    const ClientROTableBuildFurniture& offer = row.ItemRO;
    const BuildingProxy& building = *GetProxy<BuildingProxy>();
    // A piece that the room already has needs no card, so the rest of the fill is skipped and the
    // widgets keep their old contents while hidden.
    if (building.GetFurnitureRW(offer.RoomId, offer.FurnitureId)) {
        Hide();
        return;
    }

    // With LevelAmount 5, a user at level 4 sees the level lock, and at level 5 the piece becomes
    // a gift. A LevelAmount of 0 makes no gift at any level.
    const bool isLevelLocked = GetProxy<AccountProxy>()->Account().value().UserLevel < offer.LevelAmount;
    const bool isGift = offer.LevelAmount > 0 && !isLevelLocked;
    const bool isForSale = offer.PriceAmount > 0;
    const bool isInTurn = building.IsLowInGroupDone(offer);
    goLockLevel->SetActive(isLevelLocked);
    // The order lock shows where a gift or a sale is held back by nothing but the order. A piece
    // that is level-locked and not for sale shows the level lock alone.
    goLockOrder->SetActive((isGift || isForSale) && !isInTurn);
    goRootBuildByLevel->SetActive(isGift && isInTurn);
    goRootBuildByPrice->SetActive(isForSale && isInTurn);

    labelLevel->SetText(NumberText(offer.LevelAmount));
    if (!isInTurn) {
        // AwaitedPiece is dereferenced unchecked, so it has to yield a piece whenever
        // IsLowInGroupDone is false.
        spriteAwaited->SetSpriteName(building.AwaitedPiece(offer)->Thumb);
    }
    if (isForSale) {
        spritePriceType->SetSpriteName(GetItemPreview(offer.PriceType));
        labelPriceAmount->SetText(NumberText(offer.PriceAmount));
    }
    spriteFurniture->SetSpriteName(offer.Thumb);
    labelCharm->SetText(NumberText(offer.Charm));
}

void WidgetFurnitureListItem::OnBtnBuildByLevelClick() {
    const GlobalVariables& settings = *GlobalVariables::Instance();
    const bool isVip = GetProxy<AccountProxy>()->Account().value().IsSubscriptionBool();
    const int limit = isVip ? settings.BuildingVipParallelNum : settings.BuildingNoVipParallelNum;

    BuildingProxy& building = *GetProxy<BuildingProxy>();
    // The limit counts builds already under way: with a limit of 2, a second build may start and a
    // third is refused before anything is recorded.
    if (building.GetBuildingCount() >= limit) {
        Audio::Play("Deny");
        ShowNotice(ToolLang::GetMsg(ToolLang::LANG_Building_ExceedsLimit));
        return;
    }
    // A copy, because the purchase gives this item another row.
    const ClientROTableBuildFurniture offer = GetItemData()->ItemRO;
    // The first callback makes the purchase, and the second tells whether the offer is still
    // unbought.
    RecordBuilding([&] { return building.BuyFurniture(offer); }, [&] { return !building.IsBought(offer); });
}

void WidgetFurnitureListItem::OnBtnBuildByPriceClick() {
    const ClientROTableBuildFurniture offer = GetItemData()->ItemRO;
    BuildingProxy& building = *GetProxy<BuildingProxy>();
    PayForBuilding(
        offer.PriceType, offer.PriceAmount, [&] { return building.BuyFurniture(offer); },
        [&] { return !building.IsBought(offer); });
}

}  // namespace VeskGame
