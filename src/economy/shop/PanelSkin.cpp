/*
 * Fills three lists with the shop's skins, each by its own skin type, and shows the star balance.
 * Refresh draws everything; after that a warehouse message redraws just the lists that it
 * concerns, and a resource message rewrites just the balance.
 */
#include "economy/shop/PanelSkin.h"

#include <algorithm>

#include "core/account/AccountProxy.h"
#include "core/app/DataProxyManager.h"
#include "core/events/MessageBus.h"
#include "economy/items/SkinProxy.h"
#include "economy/shop/WidgetSkinListItem.h"
#include "runtime/scene/FieldList.h"
#include "runtime/system/Localization.h"
#include "runtime/ui/Label.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetSkinList);
REGISTER_COMPONENT(PanelSkin);

void WidgetSkinList::Fields(FieldList& fields) {
    WidgetGridList::Fields(fields);
    fields.Add("skinType", skinType);
}

void PanelSkin::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("themeList", themeList);
    fields.Add("bgList", bgList);
    fields.Add("faceList", faceList);
    fields.Optional("labelStarBalance", labelStarBalance);
}

void PanelSkin::OnBegin() {
    PanelBase::OnBegin();
    AddAction(AppActionId::WAREHOUSE_CHANGED, this, &PanelSkin::OnSkinChanged);
    AddAction(AppActionId::RESOURCE_CHANGED, this, &PanelSkin::RefreshStars);
}

void PanelSkin::Refresh() {
    for (const Ref<WidgetSkinList>& list : {themeList, bgList, faceList}) {
        RefreshList(*list);
    }
    RefreshStars();
}

void PanelSkin::RefreshList(WidgetSkinList& list) {
    // Offers are fetched only while the list is empty, so later refreshes reuse the same rows.
    // Ownership is not part of a row: each cell looks it up when it is filled, which is why
    // redrawing is enough after a purchase.
    if (list.ItemDatas.empty()) {
        for (const ClientROTableShop& offer : GetProxy<SkinProxy>()->GetShopSkins(list.skinType)) {
            list.ItemDatas.push_back(WidgetShopItemData::Create(offer));
        }
    }
    list.Refresh();
}

void PanelSkin::RefreshStars() {
    SetText(labelStarBalance, NumberText(GetProxy<AccountProxy>()->Account().value().Star));
}

void PanelSkin::OnSkinChanged(const Message& message) {
    // Null when the message carries something else; then no list is redrawn.
    const auto* changed = message.TryAs<std::vector<ClientRWTableWareHouse>>();
    for (const Ref<WidgetSkinList>& list : {themeList, bgList, faceList}) {
        const auto isOfList = [&list](const ClientRWTableWareHouse& item) {
            // SubCategory is read as a skin type only for items of the Skin category.
            return item.CategoryWithType() == TableConsts::ItemTypes::Skin &&
                   item.SubCategory == static_cast<int>(list->skinType);
        };
        if (changed && std::ranges::any_of(*changed, isOfList)) {
            RefreshList(*list);
        }
    }
}

}  // namespace VeskGame
