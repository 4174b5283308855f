/*
 * Registers the jobs that write the game's databases and those of the editor tools. A job is an
 * output path, a list of input files and a function to run. That function goes through
 * WriteDatabase, which opens a temporary file, lets a filler create and fill the tables in one
 * transaction, and then renames the file to its target. Fillers report failure by returning false
 * or by throwing, and either way the rename is not reached.
 */
#include "bake/TableJobs.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "BuildSettings.h"
#include "bake/TextTable.h"
#include "core/data/DatabaseNames.h"
#include "core/data/Schema.h"
#include "core/data/chapters/ChapterFolder.h"
#include "core/data/sql/Connection.h"
#include "editor/tools/BuildROTableInfo.h"
#include "editor/tools/ToolDatabases.h"
#include "runtime/base/DataNode.h"

namespace VeskGame::Bake {
namespace {

using Filler = std::function<bool(Sql::Connection&)>;

// The row is const, yet the record behind it changes: a field holds a pointer to the record's own
// member. The record that gave the row must therefore still be alive.
void SetColumn(const Sql::Row& row, const DataNode& cell) {
    const Sql::Field* field = row.Find(cell.key);
    if (!field) {
        cell.Fail(fmt::format("{} has no column '{}'", row.table, cell.key));
    }
    // A column is an int, a float or a string, and the type of the member decides how the cell is
    // read, not the look of the text in the file.
    if (auto* const* number = std::get_if<int*>(&field->member)) {
        **number = cell.AsInt();
    } else if (auto* const* real = std::get_if<float*>(&field->member)) {
        **real = cell.AsFloat();
    } else {
        *std::get<std::string*>(field->member) = cell.AsText();
    }
}

// Columns that the cells leave out keep the value that the fresh record gave them. The insertion
// starts as NewKey and turns to GivenKey as soon as one cell names a key column, wherever that
// cell stands in the map.
void AddRow(Sql::Connection& database, const Sql::Row& row, const DataNode& cells) {
    auto insertion = Sql::Insertion::NewKey;
    for (const DataNode& cell : cells.AsMap()) {
        SetColumn(row, cell);
        // The result of Find is used without a check, which relies on SetColumn having turned away
        // unknown column names just before.
        if (row.Find(cell.key)->key != Sql::Key::None) {
            insertion = Sql::Insertion::GivenKey;
        }
    }
    if (!database.InsertRow(row, insertion)) {
        cells.Fail("the row cannot be added; is its key given twice?");
    }
}

/// Creates every table, and fills each from the file of its name in the folder.
template <class Tables>
void AddTables(Sql::Connection& database, const Path& folder) {
    const auto names = Tables::TableNames();
    for (const Path& file : Files::FindAll(folder, ".yaml")) {
        // A file in a subfolder, or one whose stem is no table name, stops the job. Otherwise a
        // misspelt file name would leave its table empty without a word.
        if (file.parent_path() != folder || std::ranges::find(names, file.stem().string()) == names.end()) {
            throw DataError(fmt::format("{}:1: this database has no such table", file.string()));
        }
    }
    // The Record argument only carries the type, so that the body can be written once for all the
    // tables.
    Tables::ForEach([&]<class Record>(Record) {
        if (!database.CreateTable<Record>()) {
            throw DataError(fmt::format("the table {} cannot be created", Sql::TableName<Record>()));
        }
        const Path file = folder / fmt::format("{}.yaml", Sql::TableName<Record>());
        // A table without a file is still created, and gets no rows from here.
        const DataNode rows = Files::Exists(file) ? DataNode::Load(file) : DataNode();
        for (const DataNode& cells : rows.AsList()) {
            // Each row starts from a new Record, so no value carries over from the row before. The
            // temporary lives until the end of this statement, which keeps the pointers in its
            // columns valid throughout AddRow.
            AddRow(database, Record().Columns(), cells);
        }
    });
}

template <class Record>
bool IndexByLevel(Sql::Connection& database) {
    return database.Execute(Schema::IndexByLevel<Record>::Statement());
}

// Collects the gates of all chapters first and inserts them in one call. The gate table must exist
// by then, which is why AddDatabaseJob runs AddTables before its extra filler.
bool AddLevels(Sql::Connection& database, const Path& folder) {
    std::vector<ClientROTableGate> gates;
    for (const ChapterFolder& chapter : ChapterFolder::FindAll(folder)) {
        for (const ChapterFolder::Level& level : chapter.Read()) {
            gates.push_back(level.gate);
        }
    }
    // The index comes after the rows, and is not tried when the insertion fails.
    return database.InsertAll(gates) && IndexByLevel<ClientROTableGate>(database);
}

/// Without a passphrase the file is a plain one.
Path WriteDatabase(const Path& target, std::string_view passphrase, const Filler& fill) {
    // The temporary file lies beside the target, so the rename stays within one folder and swaps
    // the file in one step. Until then an earlier target stays as it was.
    const Path temporary = target.string() + ".tmp";
    std::filesystem::create_directories(target.parent_path());
    // A temporary file left by a broken run would be opened with its old tables still inside.
    Files::Remove(temporary);
    Sql::Connection database(temporary, Sql::OpenFlags::ReadWriteCreate);
    // The key has to be set before the transaction does its first work on the database.
    if (!passphrase.empty()) {
        database.Key(passphrase);
    }
    if (!database.Transaction([&] { return fill(database); })) {
        throw std::runtime_error("cannot write " + target.string());
    }
    std::filesystem::rename(temporary, target);
    return target;
}

/// `addMore` adds what no table file gives: an index, or the rows that come from `moreFolder`.
template <class Tables>
void AddDatabaseJob(Bakery& bakery, const char* name, const char* tableFolder, const Path& moreFolder = {},
                    const Filler& addMore = {}) {
    const Path folder = bakery.content / "tables" / tableFolder;
    std::vector<Path> inputs = Files::FindAll(folder, ".yaml");
    // The extra folder is searched for more kinds of file than the table folder, which holds only
    // YAML tables.
    for (const char* extension : {".yaml", ".json", ".txt"}) {
        std::ranges::copy(Files::FindAll(moreFolder, extension), std::back_inserter(inputs));
    }
    // The filler is stored in the job and may run after this function has returned, so it captures
    // copies and not references.
    const Filler fill = [folder, addMore](Sql::Connection& database) {
        AddTables<Tables>(database, folder);
        // Without an extra filler, as for the save database, the tables alone count as success.
        return !addMore || addMore(database);
    };
    const Path output = Path("Data") / name;
    // The job is named by the path relative to the assets, such as Data/ and the database name,
    // while the function writes to the full path and returns it as its only product.
    const auto run = [target = bakery.assets / output, fill] {
        return std::vector{WriteDatabase(target, BuildSettings::DatabaseKey, fill)};
    };
    bakery.Add({output.string(), inputs, run});
}

// Unlike AddDatabaseJob, this creates no tables by itself, so the filler has to do that too. The
// name gets the ending .bytes, and the file is written without a passphrase.
void AddToolDatabaseJob(Bakery& bakery, const Path& folder, const std::string& name, const Path& sources,
                        const Filler& fill) {
    const Path output = folder / (name + ".bytes");
    const auto run = [target = bakery.assets / output, fill] { return std::vector{WriteDatabase(target, "", fill)}; };
    bakery.Add({output.string(), Files::FindAll(sources, ".yaml"), run});
}

}  // namespace

void AddTableJobs(Bakery& bakery) {
    const Path texts = bakery.content / "texts";
    const Path levels = bakery.content / "levels";
    // Two jobs share this filler, the config database and the screenshot tool's database. Each
    // reads the texts again when it runs.
    const Filler addTexts = [texts](Sql::Connection& database) { return database.InsertAll(ReadTextTable(texts)); };
    const Filler addLevels = [levels](Sql::Connection& database) { return AddLevels(database, levels); };
    AddDatabaseJob<Schema::ConfigTables>(bakery, DatabaseNames::Config, "config", texts, addTexts);
    AddDatabaseJob<Schema::LevelTables>(bakery, DatabaseNames::Levels, "levels", levels, addLevels);
    AddDatabaseJob<Schema::SaveTables>(bakery, DatabaseNames::Save, "save");
    AddDatabaseJob<Schema::ProgressTables>(bakery, DatabaseNames::Progress, "progress", {},
                                           IndexByLevel<ClientRWTableGate>);

    const Path builds = bakery.content / "tables/build";
    AddToolDatabaseJob(bakery, ToolDatabases::ScreenshotFolder, ToolDatabases::ScreenshotName, texts,
                       [addTexts](Sql::Connection& database) {
                           // The table has to be there before the texts go in, and nothing else
                           // creates it in this database.
                           return database.CreateTable<ClientROTableLang>() && addTexts(database);
                       });
    AddToolDatabaseJob(bakery, ToolDatabases::BuildFolder, ToolDatabases::BuildName, builds,
                       [builds](Sql::Connection& database) {
                           AddTables<Sql::Records<BuildROTableInfo>>(database, builds);
                           // AddTables reports its failures by throwing, so reaching this line
                           // means success.
                           return true;
                       });
}

}  // namespace VeskGame::Bake
