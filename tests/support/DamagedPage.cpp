/*
 * Makes damaged copies of a SQLite save in memory, while the file itself is only read. The
 * database tells its page size and the root page of a named table or index, and from these follows
 * the offset of the bit to flip.
 */
#include "support/DamagedPage.h"

#include "BuildSettings.h"
#include "core/data/sql/Connection.h"

namespace VeskGame {
namespace {

struct Page {
    int Number = 0;
    int page_size = 0;

    Sql::Row Columns() { return {"sqlite_master", {{"Number", Number}, {"page_size", page_size}}}; }
};

int PageSizeOf(Sql::Connection& conn) {
    return conn.Select<Page>("PRAGMA page_size").at(0).page_size;
}

}  // namespace

std::string WithPageDamaged(const Path& save, const std::string& name, int pagesOn) {
    Sql::Connection conn(save, Sql::OpenFlags::ReadOnly);
    conn.Key(BuildSettings::DatabaseKey);
    const int pageSize = PageSizeOf(conn);
    // A name that the schema lacks gives no row, and at(0) throws.
    const int number =
        conn.Select<Page>("SELECT rootpage AS Number FROM sqlite_master WHERE name = ?", {name}).at(0).Number;
    std::string bytes = Files::Read(save).value();
    // SQLite counts pages from 1: root page 3 with pages of 4096 gives 2 * 4096 + 2048 = 10240,
    // the middle of that page.
    bytes.at((number + pagesOn - 1) * pageSize + pageSize / 2) ^= 1;
    return bytes;
}

std::vector<std::string> WithEachPageDamaged(const Path& save) {
    Sql::Connection conn(save, Sql::OpenFlags::ReadOnly);
    conn.Key(BuildSettings::DatabaseKey);
    const auto pageSize = static_cast<size_t>(PageSizeOf(conn));
    const std::string sound = Files::Read(save).value();
    std::vector<std::string> damaged;
    for (size_t page = 0; page < sound.size() / pageSize; ++page) {
        damaged.push_back(sound);
        damaged.back().at(page * pageSize + pageSize / 2) ^= 1;
    }
    return damaged;
}

}  // namespace VeskGame
