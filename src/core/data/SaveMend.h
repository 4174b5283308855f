#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/DataService.h"
#include "core/data/SaveCopies.h"

namespace VeskGame {

/// What opening the saves came to.
struct SavesOpened {
    /// Every save opened sound, so that a copy of them may be kept.
    bool isWhole = false;
    /// When the saves all came back from their copies, the moment of that set.
    std::optional<std::int64_t> copyMade;
    /// Some rows came from a copy or from a template in place of those of a damaged save.
    bool IsAnyRowTakenElsewhere(const std::vector<const DataService*>& saves) const;
    /// The text that tells the player what became of the saves: the worst of what befell any of them.
    std::optional<std::string> Notice(const std::vector<const DataService*>& saves) const;
};

/// Opens the saves as one. A damaged save that gives all of its tables whole is mended from itself. Otherwise every
/// save, damaged or not, comes back whole from the newest set of copies that is whole, so that the player holds what
/// they held at one moment, and never a balance of one moment beside what it bought at another. Without such a set,
/// what the damaged file gives is kept and the rest comes from the template.
///
/// The saves are put back from their set under a mark beside the first save, so that a game killed between two of
/// them finishes at its next start. Throws `FatalError` as `DataService::Init` does.
SavesOpened OpenSaves(const std::vector<DataService*>& saves, const SaveCopies& copies);

}  // namespace VeskGame
