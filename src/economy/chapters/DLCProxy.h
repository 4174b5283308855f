#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/app/DataProxyBase.h"
#include "core/data/tables/ClientROTableDLC.h"
#include "core/data/tables/ClientRWTableDLC.h"
#include "economy/rewards/Claims.h"

namespace VeskGame {

/// The extra chapters: which there are, which the player has bought, and which was played last.
class DLCProxy : public DataProxyBase {
public:
    std::vector<ClientROTableDLC> GetAllDLC() const;
    std::optional<ClientROTableDLC> GetDLCRO(const std::string& chapterId) const;
    std::optional<ClientRWTableDLC> GetDLCRW(const std::string& chapterId) const;

    /// Pays and unlocks, or does neither; not allowed when the player cannot pay.
    [[nodiscard]] Written BuyDLC(const ClientROTableDLC& chapter);

    void SaveLastPlay(const std::string& chapterId);
    std::optional<ClientROTableDLC> GetLastPlay() const;
};

}  // namespace VeskGame
