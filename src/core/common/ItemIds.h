#pragma once

#include <string>
#include <string_view>

#include "core/common/TableConsts.h"

namespace VeskGame {
inline namespace GlobalFunctions {

inline bool IsCoin(std::string_view itemId) {
    return itemId == TableConsts::Item_Id_Coin;
}

inline bool IsCurrency(std::string_view itemId) {
    return IsCoin(itemId);
}

/// True for the four items that are balances of the account.
inline bool IsResource(std::string_view itemId) {
    return IsCoin(itemId) || itemId == TableConsts::Item_Id_Star || itemId == TableConsts::Item_Id_Hint ||
           itemId == TableConsts::Item_Id_GoldHint;
}

/// The name of the item's picture in the folder "Item/".
inline std::string GetItemPreview(const std::string& itemId) {
    return itemId;
}

}  // namespace GlobalFunctions
}  // namespace VeskGame
