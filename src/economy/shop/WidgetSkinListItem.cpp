/*
 * Draws one skin offer as for sale, owned or worn, with the time left if it is rented, and handles
 * buying and wearing it. The row holds only the offer; Fill and both click handlers ask the
 * warehouse for the present state. The handlers do not redraw the cell: PanelSkin does that when
 * it hears WAREHOUSE_CHANGED.
 */
#include "economy/shop/WidgetSkinListItem.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/app/SaveNotices.h"
#include "core/common/DurationTexts.h"
#include "core/common/GameTime.h"
#include "core/common/ItemIds.h"
#include "core/data/DBManager.h"
#include "core/services/ToolLang.h"
#include "economy/items/WareHouseProxy.h"
#include "economy/rewards/Claims.h"
#include "runtime/base/Saturating.h"
#include "runtime/graphics/Sprite.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Audio.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/HitBox.h"
#include "runtime/ui/Label.h"

namespace VeskGame {
namespace {

/// A rent that is about to run out, or has and was not removed yet, still reads as an hour.
constexpr int LeastRentShown = 3600;

}  // namespace

std::shared_ptr<WidgetShopItemData> WidgetShopItemData::Create(ClientROTableShop offer) {
    auto row = std::make_shared<WidgetShopItemData>();
    // Has to be built before the offer is moved away below. An offer with Id 12 and ItemId "305"
    // is named "12_305".
    row->Name = std::to_string(offer.Id) + "_" + offer.ItemId;
    row->ItemRO = std::move(offer);
    return row;
}

REGISTER_COMPONENT(WidgetSkinListItem);

void WidgetSkinListItem::Fields(FieldList& fields) {
    fields.Add("goRentRoot", goRentRoot);
    fields.Add("labelRentTime", labelRentTime);
    fields.Add("goPrice", goPrice);
    fields.Add("goUnlocked", goUnlocked);
    fields.Add("goUsed", goUsed);
    fields.Add("spritePriceType", spritePriceType);
    fields.Add("labelPriceAmount", labelPriceAmount);
    fields.Add("spriteSkin", spriteSkin);
    fields.Optional("goBtnBuy", goBtnBuy);
    fields.Optional("goBtnUse", goBtnUse);
}

void WidgetSkinListItem::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnBuy, this, &WidgetSkinListItem::OnBtnBuyClick);
    OnClick(goBtnUse, this, &WidgetSkinListItem::OnBtnUseClick);
}

void WidgetSkinListItem::Fill(WidgetShopItemData& row) {
    const ClientROTableShop& offer = row.ItemRO;
    const auto owned = GetProxy<WareHouseProxy>()->GetSkin(offer.ItemId);
    // Price, unlocked and used exclude one another, so one of the three is active. The rent root
    // comes on top of unlocked or used.
    goPrice->SetActive(!owned);
    goUnlocked->SetActive(owned && !owned->IsEquipBool());
    goUsed->SetActive(owned && owned->IsEquipBool());
    goRentRoot->SetActive(owned && owned->IsRentBool());
    // Only the texts of the part on show are written; the hidden ones may still hold those of an
    // earlier fill.
    if (!owned) {
        spritePriceType->SetSpriteName(GetItemPreview(offer.PriceType));
        labelPriceAmount->SetText(NumberText(offer.Price));
    } else if (owned->IsRentBool()) {
        // A rent that started after now, as when the clock has gone back, reads as no more than its whole length.
        const int left = Saturated(std::int64_t{owned->RentStartTime} + owned->RentDurationTime - PhoneSec());
        // The lower bound is applied last and so wins. For a rent of 86400 seconds, 90000 left
        // reads as 86400, 7200 stays 7200, and both 600 and -50 read as 3600.
        labelRentTime->SetText(ToRentMsg(std::max(std::min(left, owned->RentDurationTime), LeastRentShown)));
    }
    spriteSkin->SetSpriteName(offer.ItemId);
}

void WidgetSkinListItem::OnBtnBuyClick() {
    const ClientROTableShop& offer = GetItemData()->ItemRO;
    AccountProxy& account = *GetProxy<AccountProxy>();
    // A skin that is owned for good, perhaps since this list was drawn, is not sold twice.
    const auto isOnSale = [&] {
        const auto owned = GetProxy<WareHouseProxy>()->GetSkin(offer.ItemId);
        // A rented skin may still be bought, which is why owning one is not enough to refuse the
        // sale.
        return (!owned || owned->IsRentBool()) && account.isEnough(offer.PriceType, offer.Price);
    };
    constexpr auto reason = AccountProxy::Reason::Exchange;
    const auto buy = [&] {
        // The price is taken first; if that fails, the skin is not added.
        return account.CostItem(offer.PriceType, offer.Price, reason) && account.AddItem(offer, reason);
    };
    if (PaidOrTold(WriteWhileAllowed(isOnSale, buy), offer.PriceType, offer.Price)) {
        Audio::Play("Reward");
    }
}

void WidgetSkinListItem::OnBtnUseClick() {
    WareHouseProxy& wareHouse = *GetProxy<WareHouseProxy>();
    // Looked up at the click, since the skin may have been worn, rented anew or removed after the
    // cell was filled.
    if (!wareHouse.EquipItem(wareHouse.GetSkin(GetItemData()->ItemRO.ItemId))) {
        ShowNotSavedNotice();
    }
}

}  // namespace VeskGame
