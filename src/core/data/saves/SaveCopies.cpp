/*
 * Keeps numbered sets of copies of the saves, one file for each save, and finds the newest set
 * that belongs together. Keep writes the copies under unfinished names, renames them once all are
 * written, and only then discards the older sets, so a failure on the way leaves the earlier set
 * in place. Each copy carries a mark row with the set's number and time, by which FindWhole and
 * IsWhole tell a full set from one that was broken off or mixed. FilesOfCopies and NumberOf know a
 * set's files by their names alone.
 */
#include "core/data/saves/SaveCopies.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "core/data/DataService.h"
#include "runtime/base/Clock.h"
#include "runtime/base/Log.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

constexpr std::string_view CopyMark = ".copy-";
constexpr std::string_view Unfinished = ".new";

/// The row inside each copy that names its set.
struct SaveCopyMark {
    int Number = 0;
    /// Seconds since 1970, as text: a record's numbers are of the int range.
    std::string Made;

    Sql::Row Columns() { return {SaveCopies::MarkTable, {{"Number", Number}, {"Made", Made}}}; }
};

Path CopyOf(const Path& save, int number) {
    return fmt::format("{}{}{}", save.string(), CopyMark, number);
}

Path UnfinishedOf(const Path& copy) {
    return copy.string() + std::string(Unfinished);
}

/// The number of the set to which a file of that save belongs, finished or not.
std::optional<int> NumberOf(const Path& file, const Path& save, bool isUnfinishedToo) {
    std::string name = file.filename().string();
    const std::string prefix = save.filename().string() + std::string(CopyMark);
    if (!name.starts_with(prefix)) {
        return std::nullopt;
    }
    name.erase(0, prefix.size());
    // With a save named a.db, both a.db.copy-7 and a.db.copy-7.new belong to set 7, the second
    // only if unfinished files are asked for.
    if (isUnfinishedToo && name.ends_with(Unfinished)) {
        name.erase(name.size() - Unfinished.size());
    }
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The rest of the name must be a whole number above 0 within the int range: 7 passes, 0 and 7x
    // do not.
    if (error != std::errc() || end != name.data() + name.size() || number <= 0) {
        return std::nullopt;
    }
    return number;
}

/// A copy that cannot be removed is passed over as not whole, or removed with the next set.
void Discard(const Path& file) {
    static_cast<void>(DataService::RemoveWithJournal(file));
}

/// The files beside that save which belong to a set: its copies, finished or not, and the single copy of a version
/// before sets, which names no moment that a mend could trust.
std::vector<Path> FilesOfCopies(const Path& save) {
    std::vector<Path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(save.parent_path(), ignored)) {
        if (NumberOf(entry.path(), save, true) || entry.path().filename() == save.filename().string() + ".copy") {
            files.push_back(entry.path());
        }
    }
    return files;
}

}  // namespace

bool SaveCopies::Keep(const std::vector<Sql::Connection*>& connections) const {
    const std::vector<int> numbers = Numbers();
    // Unfinished copies count too, and the highest number comes first: with set 3 and a leftover
    // 4.new, the next set is 5, so it shares no file with the remains.
    const int number = numbers.empty() ? 1 : numbers.front() + 1;
    const std::string made = std::to_string(Clock::UnixSeconds());
    std::vector<Path> written;
    const auto giveUp = [&written] {
        std::ranges::for_each(written, Discard);
        return false;
    };
    for (size_t index = 0; index < saves.size(); ++index) {
        const Path copy = UnfinishedOf(CopyOf(saves[index], number));
        Discard(copy);
        written.push_back(copy);
        const bool isCopied = connections.at(index)->CopyTo(copy, [&](Sql::Connection& conn) {
            // A save that was itself put back from a copy may bring a mark along, so the table may
            // exist and its rows are cleared: IsWhole accepts only a copy with exactly one.
            conn.RunOnce(fmt::format("CREATE TABLE IF NOT EXISTS copy.[{}] (Number INTEGER, Made TEXT)", MarkTable));
            conn.RunOnce(fmt::format("DELETE FROM copy.[{}]", MarkTable));
            conn.RunOnce(fmt::format("INSERT INTO copy.[{}] (Number, Made) VALUES (?, ?)", MarkTable), {number, made});
        });
        if (!isCopied) {
            return giveUp();
        }
    }
    for (Path& copy : written) {
        // Being killed between two renames leaves a set that lacks a copy under its finished name;
        // FindWhole passes it over for the older one, which is still there.
        const Path finished = copy.string().substr(0, copy.string().size() - Unfinished.size());
        std::error_code error;
        Files::Rename(copy, finished, error);
        copy = finished;
        if (error) {
            Log::Warning("cannot keep the copy {}: {}", finished.string(), error.message());
            return giveUp();
        }
    }
    // Only now is the new set whole, so the one before may go.
    for (const Path& save : saves) {
        for (const Path& file : FilesOfCopies(save)) {
            // The single copy without a number has no value here, which differs from any number,
            // so it goes as well.
            if (NumberOf(file, save, true) != number) {
                Discard(file);
            }
        }
    }
    Log::Info("kept copy {} of the saves", number);
    return true;
}

std::optional<SaveCopies::Set> SaveCopies::FindWhole() const {
    for (const int number : Numbers()) {
        Set set{.number = number};
        bool isWhole = true;
        for (const Path& save : saves) {
            std::int64_t made = 0;
            const Path copy = CopyOf(save, number);
            // The first copy sets the time and each further one must match it, since files with
            // equal numbers could stem from different sets.
            isWhole = isWhole && IsWhole(copy, number, made) && (set.copies.empty() || made == set.made);
            set.made = made;
            set.copies.push_back(copy);
        }
        if (isWhole) {
            return set;
        }
        Log::Warning("copy {} of the saves is not whole, and is passed over", number);
    }
    return std::nullopt;
}

void SaveCopies::RemoveAll() const {
    for (const Path& save : saves) {
        std::ranges::for_each(FilesOfCopies(save), Discard);
    }
    Files::SyncFolder(saves.front().parent_path());
}

bool SaveCopies::IsAnyThere() const {
    return std::ranges::any_of(saves, [](const Path& save) { return !FilesOfCopies(save).empty(); });
}

std::vector<int> SaveCopies::Numbers() const {
    // Sorted from the highest down and without repeats: Keep takes the first as the latest, and
    // FindWhole tries the newest set first.
    std::set<int, std::greater<>> numbers;
    for (const Path& save : saves) {
        for (const Path& file : FilesOfCopies(save)) {
            if (const auto number = NumberOf(file, save, true)) {
                numbers.insert(*number);
            }
        }
    }
    return {numbers.begin(), numbers.end()};
}

bool SaveCopies::IsWhole(const Path& copy, int number, std::int64_t& made) const {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(copy, ignored)) {
        return false;
    }
    const auto conn = DataService::ConnOldDB(copy, Sql::OpenFlags::ReadOnly);
    if (!conn) {
        return false;
    }
    try {
        const auto marks = conn->Select<SaveCopyMark>(fmt::format("SELECT * FROM [{}]", MarkTable));
        const auto seconds = marks.size() == 1 ? ParseInt64(marks.front().Made) : std::nullopt;
        // The number inside must match the one in the file's name, so a renamed copy does not pass
        // for another set.
        if (!seconds || marks.front().Number != number) {
            return false;
        }
        made = *seconds;
        return true;
    } catch (const Sql::Error& error) {
        Log::Warning("the copy {} names no set: {}", copy.string(), error.what());
        return false;
    }
}

}  // namespace VeskGame
