#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/data/DataService.h"
#include "core/data/saves/SaveCopies.h"

namespace VeskGame {

/// The life of the two saves as one: opening them, mending what is damaged or lost, the sets of copies that a mend
/// brings them back from, and their repair from the files of an older version.
///
/// A balance and what it bought may live in different saves, so whatever a mend or a repair takes from elsewhere than
/// the damaged file itself, both saves come back whole from one moment, never a mix of two. Going back never takes
/// back what was paid for with money: the orders that the moment lacks are granted again. And the day's claims count
/// as made, so that none is paid twice. A game killed at any step finds both saves of one moment at its next start.
class Saves {
public:
    /// The general save, which holds the claims and the purchases, and the level progress.
    Saves(DataService& general, DataService& progress);

    /// Opens both saves, mends them, and makes a set of copies when they opened whole. Throws `FatalError` as
    /// `DataService::Init` does.
    void Open(Sql::Connection& config);

    /// The key of the text that tells the player what became of the saves, given the first time it is asked, so
    /// that the player is told once.
    std::optional<std::string> TakeNotice();
    /// When the moment was that both saves came back to, in seconds since 1970; the notice then names its day.
    std::optional<std::int64_t> CopyMade() const { return copyMade; }

    SaveCopies Copies() const;
    /// Makes a new set of copies of both saves now. False, and logged, when none could be made; the set before stays.
    bool Keep();
    /// Makes a new set while the game rests, when the saves are whole, changed since the last set, and that was a
    /// minute ago or more. Never in a run that made anything again from a template: its set would stand in place of a
    /// whole one.
    bool KeepIfDue();

    /// Of the older general saves that have the level progress of their moment, the one that played longest, when it
    /// played longer than the present save: a repair then brings back progress that the saves lost.
    std::optional<Path> LongestPlayedOlder() const;
    /// Puts both saves back, whole, from the older general save and the level progress of its moment; the orders paid
    /// for since are granted again. False when that could not be done, and the saves are then as they were.
    [[nodiscard]] bool RepairFrom(const Path& older, Sql::Connection& config);

private:
    /// Files, and how each save is built from them beside itself, before the set of mended saves takes their place.
    struct Moment;

    std::optional<Path> ProgressOf(const Path& older) const;
    void OpenEach();
    bool IsLost(const DataService& save) const;
    /// Notes today, or the latest day that either save has seen, as the latest day of both.
    void NoteToday();
    void PutBackFrom(const Moment& moment, Sql::Connection& config);
    std::optional<std::int64_t> FinishPuttingBack();
    void PrepareGeneral(Sql::Connection& mending, const Path& before, Sql::Connection& config) const;
    bool CloseRows(Sql::Connection& config, bool isAnyFromElsewhere, bool isEveryOrderLost);
    std::string LatestDayOfCopies() const;
    Path MarkPath() const;
    void Notify(bool isAnyRowRemade);

    DataService& general;
    DataService& progress;
    std::vector<DataService*> damaged;
    bool isFinished = false;
    bool isRestored = false;
    std::optional<std::int64_t> copyMade;
    std::optional<std::string> notice;
    /// Whether a set may be made in this run.
    bool mayKeep = false;
    double lastKept = -1;
    std::int64_t changesAtLastKeep = -1;
};

}  // namespace VeskGame
