#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/data/sql/Connection.h"
#include "runtime/base/Files.h"

namespace VeskGame {

/// The second copy of the saves: a set of one copy of each, made together at one moment. A balance and what it bought
/// may live in different saves, so a mend that needs anything from a copy takes the whole set, and the player holds
/// again what they held at that moment, never a mix of two.
///
/// The copy of a save is `<file>.copy-<number>`, written as `<file>.copy-<number>.new` and renamed once all of the
/// set is whole; the set before is removed only then. A game killed meanwhile keeps the set before, and a set that
/// lacks a member, or whose member was damaged or deleted since, is passed over. Each copy holds the number of its
/// set and the moment of it, since a file's time says nothing that a copy moved or touched by hand would keep.
class SaveCopies {
public:
    /// A set of which every copy was found whole.
    struct Set {
        int number = 0;
        /// By the game's clock, in seconds since 1970.
        std::int64_t made = 0;
        /// In the order of the saves.
        std::vector<Path> copies;
    };

    /// The save files, in the order in which the connections are given to `Keep`.
    explicit SaveCopies(std::vector<Path> saves) : saves(std::move(saves)) {}

    /// Makes a new set of the open saves, at once, from their connections: all of it is one moment. False, and
    /// logged, when it could not be made; the set before then stays.
    bool Keep(const std::vector<Sql::Connection*>& connections) const;
    /// The newest set that is whole. Opening a copy derives its key, so this costs time; it is asked only to mend.
    std::optional<Set> FindWhole() const;
    /// Removes every copy, once one has served a mending: a save damaged again before the next set is made then
    /// brings nothing back a second time.
    void RemoveAll() const;
    /// Whether any file of a set is there, whole or not: the player has played before.
    bool IsAnyThere() const;

    /// The table inside each copy that names its set and moment. A save put back from its copy drops it.
    static constexpr const char* MarkTable = "SaveCopyMark";

private:
    /// The numbers of the sets of which any copy is there, whole or not, highest first.
    std::vector<int> Numbers() const;
    bool IsWhole(const Path& copy, int number, std::int64_t& made) const;

    std::vector<Path> saves;
};

}  // namespace VeskGame
