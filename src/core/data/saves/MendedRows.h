#pragma once

#include <functional>
#include <string>

#include "core/data/DataService.h"

/// What the rows of a mended save withhold. A row that came from a template in place of a lost one, or from a copy
/// older than the save, must give the player nothing that damaging or deleting it could be played for; the rules of
/// each row are its record's own, and these apply them.
namespace VeskGame::MendedRows {

/// The latest day that any copy of the saves names, for a save that has lost its own record of it.
using LatestDayOfCopies = std::function<std::string()>;

/// Makes again each row that the save lacks of a record that the game keeps as one row, or as one row for each
/// month card or reward tier of the configuration, and gives the rows of a table that the mend could not read what
/// their records allow. Answers whether any row was made again.
bool RemakeMissing(const DataService& save, Sql::Connection& config, const LatestDayOfCopies& latestDayOfCopies);

/// Makes the card of that id again from the purchases that the history of the save shows, as drawn up to the latest
/// day that the save knows. False when it cannot be written.
[[nodiscard]] bool RebuildMonthCard(Sql::Connection& save, Sql::Connection& config, const std::string& cardId);

/// The latest of today, the days that the save's daily rows name and the day that its own record keeps: a clock set
/// back does not make the days that were played since come again.
std::string LatestDayKnown(Sql::Connection& save);
/// Writes today into the save's own record of the latest day, unless it knows a later one.
[[nodiscard]] bool NoteLatestDay(Sql::Connection& save, const std::string& day);

/// Counts every once-a-day claim of the general save as made today: each record of its tables that holds one says
/// how. Called after any mend that took a row from a copy or from a template, so that a claim paid since is not paid
/// again; an honest player loses at most the day's claims. False when that cannot be written.
[[nodiscard]] bool CountTodaysClaimsAsMade(Sql::Connection& save, Sql::Connection& config);

}  // namespace VeskGame::MendedRows
