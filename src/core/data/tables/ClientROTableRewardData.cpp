/*
 * Builds a reward from an item id and an amount alone, and fills in the rest by what the id turns
 * out to be: a resource, a skin of the shop, or neither.
 */
#include "core/data/tables/ClientROTableRewardData.h"

#include "core/app/DataProxyManager.h"
#include "core/common/ItemIds.h"
#include "economy/items/SkinProxy.h"

namespace VeskGame {

ClientROTableRewardData ClientROTableRewardData::Create(const std::string& itemId, int num) {
    // Members not named here keep their defaults, so the reward is neither rented nor marked for
    // recovery.
    ClientROTableRewardData reward{
        .ItemId = itemId, .Quality = 1, .Level = 1, .Num = num, .RecoveryPriceType = TableConsts::Item_Id_Coin};
    if (IsResource(itemId)) {
        reward.ItemCategory = static_cast<int>(TableConsts::ItemTypes::Resource);
    } else if (const auto skin = GetProxy<SkinProxy>()->GetShopSkin(itemId)) {
        // `ItemCategory` stays 0 for a skin. It does so too for an id that is neither resource nor
        // skin, which also keeps quality and level 1.
        reward.ItemSubCategory = skin->ItemSubCategory;
        reward.Quality = skin->Quality;
        reward.Level = skin->Level;
    }
    return reward;
}

}  // namespace VeskGame
