#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"
#include "core/data/tables/ClientRWTableWareHouse.h"

namespace VeskGame {

/// The inventory: everything the player owns or rents, the four resources aside. A change answers whether it was
/// written, and is announced only then.
class WareHouseProxy : public DataProxyBase {
public:
    using Item = ClientRWTableWareHouse;
    /// The payload of "WAREHOUSE_CHANGED".
    using Items = std::vector<Item>;

    /// An item that is already there is merged: two rents add up, and owning wins over renting.
    [[nodiscard]] bool AddItem(Item item, bool isSendAction);
    /// The default of its sub-category takes the place of an equipped item.
    [[nodiscard]] bool DestroyItem(const Item& item, bool isSendAction);
    [[nodiscard]] bool SaveItem(const std::optional<Item>& item);
    /// Destroys the rented items whose time is up.
    void CheckItemExpired();

    [[nodiscard]] bool EquipItem(const std::optional<Item>& item) { return ChangeItemEquip(item, true); }
    [[nodiscard]] bool UnloadItem(const std::optional<Item>& item) { return ChangeItemEquip(item, false); }
    /// Equipping takes off what was equipped in the same sub-category.
    [[nodiscard]] bool ChangeItemEquip(std::optional<Item> item, bool equip);

    std::optional<Item> GetItem(const std::string& itemId, TableConsts::ItemTypes category) const;
    std::optional<Item> GetSkin(const std::string& itemId) const;
    std::optional<Item> GetDefaultItem(TableConsts::ItemTypes category, int subCategory) const;
    std::optional<Item> GetEquipItem(TableConsts::ItemTypes category, int subCategory) const;
    Items GetAllRentItems() const;

private:
    [[nodiscard]] bool Merge(Item stored, const Item& granted);
};

}  // namespace VeskGame
