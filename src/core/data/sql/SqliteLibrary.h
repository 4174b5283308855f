#pragma once

#include <sqlite3.h>

#include "runtime/base/SharedLibrary.h"

namespace VeskGame::Sql {

/// The encrypted database library, opened with the first connection. The launch picture comes up without it and
/// the cryptography it brings along.
struct SqliteLibrary {
    SharedLibrary library{"libsqlcipher.so.0"};
    LATE_BOUND(library, sqlite3_open_v2);
    LATE_BOUND(library, sqlite3_close);
    LATE_BOUND(library, sqlite3_busy_timeout);
    LATE_BOUND(library, sqlite3_key);
    LATE_BOUND(library, sqlite3_errcode);
    LATE_BOUND(library, sqlite3_errmsg);
    LATE_BOUND(library, sqlite3_last_insert_rowid);
    LATE_BOUND(library, sqlite3_changes);
    LATE_BOUND(library, sqlite3_total_changes);
    LATE_BOUND(library, sqlite3_get_autocommit);
    LATE_BOUND(library, sqlite3_db_readonly);
    LATE_BOUND(library, sqlite3_prepare_v2);
    LATE_BOUND(library, sqlite3_finalize);
    LATE_BOUND(library, sqlite3_reset);
    LATE_BOUND(library, sqlite3_step);
    LATE_BOUND(library, sqlite3_bind_int);
    LATE_BOUND(library, sqlite3_bind_double);
    LATE_BOUND(library, sqlite3_bind_text);
    LATE_BOUND(library, sqlite3_column_count);
    LATE_BOUND(library, sqlite3_column_name);
    LATE_BOUND(library, sqlite3_column_type);
    LATE_BOUND(library, sqlite3_column_int64);
    LATE_BOUND(library, sqlite3_column_double);
    LATE_BOUND(library, sqlite3_column_text);
    LATE_BOUND(library, sqlite3_column_bytes);
    LATE_BOUND(library, sqlite3_backup_init);
    LATE_BOUND(library, sqlite3_backup_step);
    LATE_BOUND(library, sqlite3_backup_finish);
};

/// The library, opened at the first call; whether all of it was found, `library.IsComplete` tells.
const SqliteLibrary& Sqlite();

}  // namespace VeskGame::Sql
