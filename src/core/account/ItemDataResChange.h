#pragma once

#include <string>

#include "core/common/TableConsts.h"

namespace VeskGame {

/// The payload of "RESOURCE_CHANGED": how one balance moved, and why.
struct ItemDataResChange {
    static ItemDataResChange Create(const std::string& itemId, int fromNum, int toNum, bool isAdd,
                                    TableConsts::ItemChangeReasonTypes reason) {
        return {itemId, fromNum, toNum, isAdd, reason};
    }

    std::string ItemId;
    int FromNum = 0;
    int ToNum = 0;
    /// True for a grant, false for a spending.
    bool IsAdd = false;
    TableConsts::ItemChangeReasonTypes ReasonType = TableConsts::ItemChangeReasonTypes::Unknown;
};

}  // namespace VeskGame
