/*
 * Makes warehouse rows from rewards and shop offers. Both overloads of Create pass through one
 * template, so an item gets the same fields whichever way it was obtained.
 */
#include "core/data/tables/ClientRWTableWareHouse.h"

#include <fmt/format.h>

#include "core/common/GameTime.h"
#include "core/data/tables/ClientROTableRewardData.h"
#include "core/data/tables/ClientROTableShop.h"

namespace VeskGame {
namespace {

// Works for any type with these member names; renaming one in either source type stops the build.
// Id, IsDefault and IsEquip are not named and stay 0, so a new item is neither default nor
// equipped. The start time is set only for a rented item, and is 0 otherwise.
ClientRWTableWareHouse RowFor(const auto& item) {
    return {.ItemId = item.ItemId,
            .Category = item.ItemCategory,
            .SubCategory = item.ItemSubCategory,
            .Quality = item.Quality,
            .Level = item.Level,
            .Num = item.Num,
            .IsRecovery = item.IsRecovery,
            .RecoveryPriceType = item.RecoveryPriceType,
            .RecoveryPrice = item.RecoveryPrice,
            .IsRent = item.IsRent,
            .RentStartTime = item.IsRentBool() ? PhoneSec() : 0,
            .RentDurationTime = item.RentDurationTime};
}

}  // namespace

ClientRWTableWareHouse ClientRWTableWareHouse::Create(const ClientROTableRewardData& reward) {
    return RowFor(reward);
}

ClientRWTableWareHouse ClientRWTableWareHouse::Create(const ClientROTableShop& offer) {
    return RowFor(offer);
}

std::string ClientRWTableWareHouse::ToString() const {
    return fmt::format("[ClientRWTableWareHouse: Id={}, ItemId={}]", Id, ItemId);
}

}  // namespace VeskGame
