#pragma once

#include <string>

namespace VeskGame {

/// One reward, the form in which every grant travels. It lives in memory only.
struct ClientROTableRewardData {
    std::string Id;
    std::string ItemId;
    int ItemCategory = 0;
    int ItemSubCategory = 0;
    int Quality = 0;
    int Level = 0;
    int Num = 0;
    int IsRecovery = 0;
    std::string RecoveryPriceType;
    int RecoveryPrice = 0;
    int IsRent = 0;
    int RentDurationTime = 0;

    static ClientROTableRewardData Create(const std::string& itemId, int itemCategory, int itemSubCategory, int quality,
                                          int level, int num, int isRecovery, const std::string& recoveryPriceType,
                                          int recoveryPrice, int isRent, int rentDurationTime) {
        return {"",  itemId,     itemCategory,      itemSubCategory, quality, level,
                num, isRecovery, recoveryPriceType, recoveryPrice,   isRent,  rentDurationTime};
    }
    /// A resource, or a skin for good as the shop describes it.
    static ClientROTableRewardData Create(const std::string& itemId, int num);

    bool IsRentBool() const { return IsRent == 1; }
};

}  // namespace VeskGame
