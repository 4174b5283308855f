/*
 * Opens a group of saves together and, when one is damaged, chooses between mending it from its
 * own file and replacing them all from one set of copies. Mended files wait beside the saves until
 * that choice is made, and a restore that was cut short is finished before any save is opened.
 */
#include "core/data/SaveMend.h"

#include <algorithm>
#include <array>

#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

/// The notices, from the least that befell a save to the worst.
constexpr std::array Notices = {"LANG_Data_Mended", "LANG_Data_SetAside", "LANG_Data_Unreadable"};

// The mark is named after the first save, so the list must not be empty and has to begin with the
// same save at each start.
Path RestoreMarkOf(const std::vector<DataService*>& saves) {
    return saves.front()->DBPath().string() + ".restoring";
}

void PutBackFromSet(const std::vector<DataService*>& saves, const SaveCopies& copies, const SaveCopies::Set& set) {
    try {
        // Copies are matched to saves by position. Each replacement is built beside its save
        // before the first is swapped in, so a failure here can still put all of them back.
        for (size_t index = 0; index < saves.size(); ++index) {
            saves[index]->MendFromCopy(set.copies[index]);
        }
    } catch (const FatalError&) {
        std::ranges::for_each(saves, &DataService::PutBack);
        throw;
    }
    // Written once every replacement is complete and before the first swap: from here on, a
    // restart repeats the restore instead of opening a mixture of old and new saves.
    const Path mark = RestoreMarkOf(saves);
    if (!Files::Write(mark, "")) {
        std::ranges::for_each(saves, &DataService::PutBack);
        throw FatalError(fmt::format("Cannot write {}. Is the disk full?", mark.string()));
    }
    std::ranges::for_each(saves, &DataService::PutMendingInPlace);
    std::error_code ignored;
    std::filesystem::remove(mark, ignored);
    copies.RemoveAll();
    Log::Warning("the saves came back from copy {}", set.number);
}

/// Finishes what a game killed while it put the saves back from their copies left undone: the set is removed only
/// after the mark, so it is still there to be put back whole. Gives the moment of the set that was put back.
std::optional<std::int64_t> FinishRestore(const std::vector<DataService*>& saves, const SaveCopies& copies) {
    const Path mark = RestoreMarkOf(saves);
    if (!Files::Exists(mark)) {
        return std::nullopt;
    }
    Log::Warning("the saves were being put back from their copies when the game ended");
    const auto set = copies.FindWhole();
    if (set) {
        PutBackFromSet(saves, copies, *set);
        return set->made;
    }
    // Its copies were deleted since: what was put back of them stays.
    for (DataService* save : saves) {
        if (Files::Exists(save->MendingPath())) {
            save->PutMendingInPlace();
        }
    }
    std::error_code ignored;
    std::filesystem::remove(mark, ignored);
    return std::nullopt;
}

}  // namespace

SavesOpened OpenSaves(const std::vector<DataService*>& saves, const SaveCopies& copies) {
    std::ranges::for_each(saves, &DataService::Locate);
    const auto restored = FinishRestore(saves, copies);
    std::vector<DataService*> damaged;
    // Goes on past a damaged save, because the choice below needs to know what each of them could
    // give.
    for (DataService* save : saves) {
        if (!save->OpenSave()) {
            damaged.push_back(save);
        }
    }
    if (damaged.empty()) {
        return {.isWhole = !restored, .copyMade = restored};
    }
    // Tables that the damaged file merely lacks do not count as a loss here; unread or failed ones
    // do.
    const bool isWholeFromItself =
        std::ranges::all_of(damaged, [](const DataService* save) { return save->Mended().IsWhole(); });
    if (const auto set = isWholeFromItself ? std::nullopt : copies.FindWhole()) {
        PutBackFromSet(saves, copies, *set);
        return {.copyMade = set->made};
    }
    std::ranges::for_each(damaged, &DataService::PutMendingInPlace);
    return {};
}

bool SavesOpened::IsAnyRowTakenElsewhere(const std::vector<const DataService*>& saves) const {
    return copyMade || std::ranges::any_of(saves, [](const DataService* save) {
               return !save->SetAsidePath().empty() && !save->Mended().IsWhole();
           });
}

std::optional<std::string> SavesOpened::Notice(const std::vector<const DataService*>& saves) const {
    if (copyMade) {
        return "LANG_Data_FromCopy";
    }
    std::optional<size_t> worst;
    for (const DataService* save : saves) {
        // A save that was never set aside must not raise even the mildest notice.
        if (save->SetAsidePath().empty()) {
            continue;
        }
        const TakeOver& mended = save->Mended();
        // An index into Notices. One save mended whole (0) and another with an unread table (1)
        // give 1, LANG_Data_SetAside.
        const size_t notice = mended.isFileUnreadable ? 2 : mended.IsWhole() ? 0 : 1;
        worst = std::max(worst.value_or(0), notice);
    }
    return worst ? std::optional<std::string>(Notices.at(*worst)) : std::nullopt;
}

}  // namespace VeskGame
