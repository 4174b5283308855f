/*
 * Keeps the inventory in the save database and holds no copy in memory. The getters are filtered
 * queries on one table; the changes write rows and then pass them to `Announce`, which hands the
 * message to `SendWhenSaved`. Adding either inserts a row or merges into the stored one, and
 * destroying a worn item first equips its default through `ChangeItemEquip`.
 */
#include "economy/items/WareHouseProxy.h"

#include "core/common/GameTime.h"
#include "core/data/DBManager.h"
#include "core/data/SendWhenSaved.h"
#include "core/events/AppActionId.h"
#include "runtime/base/Log.h"
#include "runtime/base/Saturating.h"

namespace VeskGame {
namespace {

using Item = WareHouseProxy::Item;
using TableConsts::ItemTypes;

Sql::Query<Item> Inventory() {
    return SaveDB().Table<Item>();
}

Sql::Query<Item> ItemsOfKind(ItemTypes category, int subCategory) {
    return Inventory().Where(&Item::Category, category).Where(&Item::SubCategory, subCategory);
}

void Announce(WareHouseProxy::Items changed) {
    SendWhenSaved(AppActionId::WAREHOUSE_CHANGED, std::move(changed));
}

bool Insert(Item& item) {
    if (!SaveDB().Insert(item)) {
        return false;
    }
    Log::Info("增加物品 {}_{}_{}_{}", item.Id, item.ItemId, item.Category, item.SubCategory);
    return true;
}

}  // namespace

// The stored row is looked up by `ItemId` alone, so an item that is already there is merged
// whatever its category. After a merge the message carries the item as granted, not the merged
// row; a listener that needs the new duration has to read the table.
bool WareHouseProxy::AddItem(Item item, bool isSendAction) {
    const auto stored = Inventory().Where(&Item::ItemId, item.ItemId).First();
    const bool isAdded = stored ? Merge(*stored, item) : Insert(item);
    if (isAdded && isSendAction) {
        Announce({item});
    }
    return isAdded;
}

bool WareHouseProxy::Merge(Item stored, const Item& granted) {
    // An owned item has nothing to gain from a second grant. This counts as success without a
    // write, so a reward that holds a duplicate does not fail.
    if (!stored.IsRentBool()) {
        Log::Info("已有永久物品，无需更新 {}_{}", stored.Id, stored.ItemId);
        return true;
    }
    // Only the duration grows and `RentStartTime` stays: 3600 stored and 7200 granted give 10800,
    // counted from the first start. A permanent grant clears the rent flag instead, which takes
    // the row out of `GetAllRentItems` and so out of the expiry check.
    if (granted.IsRentBool()) {
        AddSaturating(stored.RentDurationTime, granted.RentDurationTime);
    } else {
        stored.IsRent = 0;
        stored.RentDurationTime = 0;
    }
    if (!SaveItem(stored)) {
        return false;
    }
    Log::Info("更新物品 {}_{}", stored.Id, stored.ItemId);
    return true;
}

bool WareHouseProxy::DestroyItem(const Item& item, bool isSendAction) {
    return SaveDB().Transaction([&] {
        // A kind without a default is left with nothing worn.
        if (const auto fallback = GetDefaultItem(item.CategoryWithType(), item.SubCategory);
            item.IsEquipBool() && fallback && !EquipItem(fallback)) {
            // The default is equipped while the old row still exists, so `ChangeItemEquip` can
            // find that row as the worn one. A failure here ends the step before anything is
            // deleted.
            return false;
        }
        const bool isDeleted = SaveDB().Delete(item);
        Log::Info("删除物品数量 {} {}", isDeleted ? 1 : 0, item.ToString());
        if (isSendAction) {
            Announce({item});
        }
        return isDeleted;
    });
}

bool WareHouseProxy::SaveItem(const std::optional<Item>& item) {
    return item && SaveDB().Update(*item);
}

void WareHouseProxy::CheckItemExpired() {
    const std::int64_t now = PhoneSec();
    Items expired;
    for (const Item& item : GetAllRentItems()) {
        // The last second is exclusive: a rent that starts at 1000 and lasts 60 is kept at 1059
        // and destroyed at 1060. An item that could not be destroyed stays out of the list and is
        // tried again at the next check.
        if (now - item.RentStartTime >= item.RentDurationTime && DestroyItem(item, false)) {
            expired.push_back(item);
        }
    }
    if (!expired.empty()) {
        Announce(std::move(expired));
    }
}

bool WareHouseProxy::ChangeItemEquip(std::optional<Item> item, bool equip) {
    if (!item) {
        return false;
    }
    Items changed;
    if (equip) {
        // The worn row and the new one go into a single `UpdateAll` and a single message, so
        // listeners hear of the swap as one change.
        if (auto worn = GetEquipItem(item->CategoryWithType(), item->SubCategory)) {
            Log::Info("卸下老物品 {}", worn->ItemId);
            worn->Unload();
            changed.push_back(*worn);
        }
        Log::Info("上阵物品 {}", item->ItemId);
        item->Equip();
    } else {
        Log::Info("卸下物品 {}", item->ItemId);
        item->Unload();
    }
    changed.push_back(*item);
    if (!SaveDB().UpdateAll(changed)) {
        return false;
    }
    Announce(std::move(changed));
    return true;
}

std::optional<Item> WareHouseProxy::GetItem(const std::string& itemId, ItemTypes category) const {
    return Inventory().Where(&Item::ItemId, itemId).Where(&Item::Category, category).First();
}

std::optional<Item> WareHouseProxy::GetSkin(const std::string& itemId) const {
    return GetItem(itemId, ItemTypes::Skin);
}

std::optional<Item> WareHouseProxy::GetDefaultItem(ItemTypes category, int subCategory) const {
    return ItemsOfKind(category, subCategory).Where(&Item::IsDefault, 1).First();
}

std::optional<Item> WareHouseProxy::GetEquipItem(ItemTypes category, int subCategory) const {
    return ItemsOfKind(category, subCategory).Where(&Item::IsEquip, 1).First();
}

WareHouseProxy::Items WareHouseProxy::GetAllRentItems() const {
    return Inventory().Where(&Item::IsRent, 1).All();
}

}  // namespace VeskGame
