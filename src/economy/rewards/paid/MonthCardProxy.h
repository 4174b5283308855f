#pragma once

#include <optional>
#include <string>

#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"
#include "core/data/tables/ClientROTableMonthCard.h"
#include "core/data/tables/ClientRWTableMonthCard.h"

namespace VeskGame {

/// The cards that are bought in the store, and then give a reward on each of a number of days.
class MonthCardProxy : public DataProxyBase {
public:
    using Type = TableConsts::MonthCardTypes;
    /// The pay point that adds the days of the `Month` card.
    static constexpr const char* PayPointId = "1010";

    std::optional<ClientROTableMonthCard> GetMonthCardRO(Type type) const;
    std::optional<ClientRWTableMonthCard> GetArchive(Type type) const;
    std::optional<ClientRWTableMonthCard> GetArchive(const std::string& cardId) const;
    [[nodiscard]] bool SaveArchive(const ClientRWTableMonthCard& archive);

    /// A day whose reward was claimed still counts until it is over.
    int LeftDay(Type type) const;
    bool IsMonthCardVip(Type type) const { return LeftDay(type) > 0; }
    int GetMonthCardLevel() const { return IsMonthCardVip(Type::Month) ? 2 : 0; }
    bool IsDrawEnable(Type type) const;
    bool IsBuyEnable(Type type) const;

    [[nodiscard]] bool BuyMonthCard(Type type);
    void DrawToday(Type type);
};

}  // namespace VeskGame
