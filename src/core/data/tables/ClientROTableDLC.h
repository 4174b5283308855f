#pragma once

#include <string>

#include "core/data/sql/Row.h"

namespace VeskGame {

/// One extra chapter on offer.
struct ClientROTableDLC {
    std::string Id;
    /// The item id of the currency.
    std::string PriceType;
    /// 0 for a free chapter.
    int PriceAmount = 0;
    /// A text key, as is `Desc`.
    std::string Title;
    std::string Desc;

    static ClientROTableDLC Create(const std::string& chapterId, const std::string& priceType, int priceAmount,
                                   const std::string& title, const std::string& desc) {
        return {chapterId, priceType, priceAmount, title, desc};
    }

    Sql::Row Columns() {
        return {"ClientROTableDLC",
                {{"Id", Id, Sql::Key::Primary},
                 {"PriceType", PriceType},
                 {"PriceAmount", PriceAmount},
                 {"Title", Title},
                 {"Desc", Desc}}};
    }
};

}  // namespace VeskGame
