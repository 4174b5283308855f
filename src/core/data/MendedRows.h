#pragma once

#include "core/data/DataService.h"

/// What the rows of a mended save withhold. A row that came from a template in place of a lost one, or from a copy
/// older than the save, must give the player nothing that damaging or deleting it could be played for; the rules of
/// each row are its record's own, and these apply them.
namespace VeskGame::MendedRows {

/// Makes again each row that the save lacks of a record that the game keeps as one row, or as one row for each
/// month card or reward tier of the configuration, and gives the rows of a table that the mend could not read what
/// their records allow. Answers whether any row was made again.
bool RemakeMissing(const DataService& save, Sql::Connection& config);

/// Counts every once-a-day claim of the general save as made today: the sign-in and its ad claim, time played, the
/// month card, the subscriber's reward and the daily missions. Called after any mend that took a row from a copy or
/// from a template, so that a claim paid since is not paid again; an honest player loses at most the day's claims.
/// Throws `FatalError` when that cannot be written.
void CountTodaysClaimsAsMade(Sql::Connection& save, Sql::Connection& config);

}  // namespace VeskGame::MendedRows
