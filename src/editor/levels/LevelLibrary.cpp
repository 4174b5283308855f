/*
 * Keeps the levels of all chapters in a database that mirrors the chapter folders, and changes
 * both together. LoadLevels fills the rows from the files and must come first, as it sets the
 * folder that the other methods write to. Creating, updating, deleting and moving then go through
 * Change, which alters rows in a transaction, rewrites the affected chapters inside it, and undoes
 * both if a step fails. The code keeps the numbers of a chapter running from 1 without gaps, while
 * fileNames links a row's Id to the name of its file.
 */
#include "editor/levels/LevelLibrary.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "core/common/GlobalConsts.h"
#include "core/data/DBManager.h"
#include "core/data/chapters/ChapterFolder.h"
#include "play/levels/Layout.h"
#include "play/shapes/ShapeKinds.h"
#include "runtime/base/DataNode.h"
#include "runtime/base/FatalError.h"
#include "runtime/base/Log.h"

namespace VeskGame {
namespace {

using Gate = ClientROTableGate;
using TableConsts::GateTypes;

// Serves as an open upper end for Shift, meaning all levels from the first number on.
constexpr int LastNumber = std::numeric_limits<int>::max();

Sql::Connection& Database() {
    EditorDataService& service = DBManager::Instance().ClientGatEditorDB;
    // The connection is made on the first call and reused afterwards. The old file must be removed
    // before Init, since an open database could no longer be replaced this way.
    if (!service.Conn) {
        service.SearchPath = Files::DataFolder();
        service.DBName = "ClientGateEditorDB";
        // It only mirrors the level files, so nothing of an earlier run is worth keeping.
        Files::Remove(service.SearchPath / (service.DBName + ".bytes"));
        service.Init();
        if (!service.Conn || !service.Conn->CreateTable<Gate>()) {
            throw FatalError("the editor's database cannot be made");
        }
    }
    return *service.Conn;
}

/// The kinds of the shapes to drop, in words and in the order of their first drop: "egg-box-and-ramp-left".
std::string TrayWords(const std::string& orderCand) {
    std::map<std::string, std::string> words{{GlobalConsts::Battle_Shape_ID_Egg, "egg"}};
    for (const ShapeKind& kind : ShapeKinds::All()) {
        words[kind.monsterId] = ShapeKinds::Words(kind.name);
    }
    std::vector<std::string> named;
    // Unreadable layouts count as empty and unknown ids are skipped. Drops of box, egg and box
    // again give "box-and-egg", a single kind gives just its word, and no kind at all gives
    // "level".
    for (const auto& shape : Layout::Read(orderCand).value_or(ShapeParamDatas{})) {
        const auto word = words.find(shape->Id);
        if (word != words.end() && std::ranges::find(named, word->second) == named.end()) {
            named.push_back(word->second);
        }
    }
    if (named.size() < 2) {
        return named.empty() ? "level" : named.front();
    }
    const std::string last = named.back();
    named.pop_back();
    return fmt::format("{}-and-{}", fmt::join(named, "-"), last);
}

const char* SideText(bool isFront) {
    return isFront ? "前面" : "后面";
}

}  // namespace

void LevelLibrary::LoadLevels(const Path& levelsFolder) {
    folder = levelsFolder;
    fileNames.clear();
    // Clearing and filling share one transaction, so a failure cannot leave a half-filled table.
    // Whether an insert returns false or a DataError is thrown, loading ends in a FatalError.
    const auto fill = [this] {
        if (!Database().DeleteAll<Gate>()) {
            return false;
        }
        for (const ChapterFolder& chapter : ChapterFolder::FindAll(folder)) {
            for (ChapterFolder::Level& level : chapter.Read()) {
                if (!Database().Insert(level.gate)) {
                    return false;
                }
                // The Id is read after the insert, so an Id set by the insert is the one used as
                // key.
                fileNames[level.gate.Id] = level.name;
            }
        }
        return true;
    };
    try {
        if (!Database().Transaction(fill)) {
            throw FatalError("the editor's database cannot be filled");
        }
    } catch (const DataError& error) {
        throw FatalError(error.what());
    }
}

std::optional<Gate> LevelLibrary::GetGate(const std::string& chapterId, int num) const {
    return Chapter(chapterId).Where(&Gate::Num, num).First();
}

int LevelLibrary::GetGateTotal(GateTypes type, const std::string& chapterId) const {
    return Chapter(chapterId).Where(&Gate::GateType, static_cast<int>(type)).Count();
}

bool LevelLibrary::CreateLevel(Gate& gate) {
    // The name comes from the shapes to drop and is chosen before the row exists. It has to be in
    // fileNames before Change writes the chapter, which is why the work itself stores it.
    const std::string name = ChapterFolder(folder / gate.ChapterId).FreeName(TrayWords(gate.OrderCand));
    return Change({gate.ChapterId}, [&] {
        if (!Database().Insert(gate)) {
            return false;
        }
        fileNames[gate.Id] = name;
        return true;
    });
}

bool LevelLibrary::UpdateLevel(const Gate& gate) {
    return Change({gate.ChapterId}, [&] { return Database().Update(gate); });
}

bool LevelLibrary::DeleteLevel(const std::string& chapterId, int num) {
    const auto gate = GetGate(chapterId, num);
    // Levels behind the deleted one move up: without number 3 of 5, the old 4 and 5 become 3 and
    // 4. An unknown level gives false and changes nothing.
    return gate && Change({chapterId}, [&] { return Database().Delete(*gate) && CloseGap(chapterId, num); });
}

bool LevelLibrary::MoveLevel(GateTypes, const std::string& chapterIdFrom, const std::string& chapterIdTo, int from,
                             int to, bool isFront) {
    const auto moved = GetGate(chapterIdFrom, from);
    if (!moved) {
        Log::Info("未找到关卡错误 chapterIdFrom={} {} >>> {} {} {}", chapterIdFrom, from, chapterIdTo, to,
                  SideText(isFront));
        return false;
    }
    // The given type is ignored; a move to another chapter derives the type from the target
    // chapter.
    return chapterIdFrom == chapterIdTo ? MoveLevelSameChapter(*moved, to, isFront)
                                        : MoveLevelDiffChapter(*moved, chapterIdTo, to, isFront);
}

bool LevelLibrary::MoveLevelSameChapter(Gate moved, int to, bool isFront) {
    const int from = moved.Num;
    if (from == to) {
        return true;
    }
    const int total = Chapter(moved.ChapterId).Count();
    // In front of total + 1 is allowed and means the end of the chapter; behind a level, that
    // level must exist.
    if (to < 1 || to > total + (isFront ? 1 : 0)) {
        Log::Info("未找到关卡错误 {} {}", to, SideText(isFront));
        return false;
    }
    const int insert = isFront ? to : to + 1;
    // Taking the level out first moves later places down by one. Moving 2 in front of 5 gives
    // insert 5 and number 4; moving 5 behind 2 gives 3. Moving 2 in front of 3 gives 2 again, so
    // nothing is written and the result is false.
    moved.Num = insert > from ? insert - 1 : insert;
    if (moved.Num == from) {
        Log::Info("无需移动关卡 chapterIdFrom={} {} >>> {} {}", moved.ChapterId, from, to, SideText(isFront));
        return false;
    }
    return Change({moved.ChapterId}, [&] {
        // The levels between the old and new place shift toward the gap. For 2 to 4, the levels 3
        // and 4 become 2 and 3, and the moved row, which shares number 2 for a moment, then takes
        // 4.
        const bool isShifted = from < moved.Num ? Shift(moved.ChapterId, from + 1, moved.Num, -1)
                                                : Shift(moved.ChapterId, moved.Num, from - 1, 1);
        return isShifted && Database().Update(moved);
    });
}

bool LevelLibrary::MoveLevelDiffChapter(Gate moved, const std::string& chapterIdTo, int to, bool isFront) {
    const int total = Chapter(chapterIdTo).Count();
    const bool isInChapter = to >= 1 && to <= total + (isFront ? 1 : 0);
    // An empty chapter has no level to stand behind, so behind 0 or behind 1 is taken as its first
    // place.
    const bool isFirstOfEmpty = total == 0 && !isFront && (to == 0 || to == 1);
    if (!isInChapter && !isFirstOfEmpty) {
        Log::Info("未找到关卡错误 {} {}", to, SideText(isFront));
        return false;
    }
    const std::string chapterIdFrom = std::exchange(moved.ChapterId, chapterIdTo);
    // Behind 3 of 5 gives 4. The limit of total + 1 matters for an empty chapter, where behind 1
    // would give 2 and is cut to 1.
    const int from = std::exchange(moved.Num, std::min(isFront ? to : to + 1, total + 1));
    const bool isNormal = chapterIdTo == TableConsts::DefaultChapterIdNormal;
    moved.GateType = static_cast<int>(isNormal ? GateTypes::Normal : GateTypes::DLC);
    // A file of that name already exists in the target folder, so the old name is not carried
    // over. Change reads the names back from the folders afterwards, whether the move succeeds or
    // not.
    if (Files::Exists(folder / chapterIdTo / (fileNames[moved.Id] + ".json"))) {
        fileNames.erase(moved.Id);
    }
    // The target is written first, so that the level is in some folder at every moment.
    return Change({chapterIdTo, chapterIdFrom}, [&] {
        // Room is made in the target before the row arrives. The source's gap is closed after the
        // row has left, using the old number, since moved already holds the new one.
        return Shift(chapterIdTo, moved.Num, LastNumber, 1) && Database().Update(moved) &&
               CloseGap(chapterIdFrom, from);
    });
}

Sql::Query<Gate> LevelLibrary::Chapter(const std::string& chapterId) {
    return Database().Table<Gate>().Where(&Gate::ChapterId, chapterId);
}

bool LevelLibrary::Shift(const std::string& chapterId, int first, int last, int step) {
    auto gates =
        Chapter(chapterId).Where(Sql::Column(&Gate::Num) >= first).Where(Sql::Column(&Gate::Num) <= last).All();
    for (Gate& gate : gates) {
        gate.Num += step;
    }
    return Database().InsertOrReplaceAll(std::move(gates));
}

bool LevelLibrary::CloseGap(const std::string& chapterId, int num) {
    return Shift(chapterId, num + 1, LastNumber, -1);
}

bool LevelLibrary::Change(const std::vector<std::string>& chapterIds, const std::function<bool()>& work) {
    std::vector<std::string> written;
    const bool isKept = Database().Transaction([&] {
        // The folders are written before the transaction ends, so a failed write also takes back
        // the rows. WriteChapter reads through the same connection and therefore sees the changed
        // rows.
        return work() && std::ranges::all_of(chapterIds, [&](const std::string& chapterId) {
                   if (!WriteChapter(chapterId)) {
                       return false;
                   }
                   written.push_back(chapterId);
                   return true;
               });
    });
    if (!isKept) {
        // The rows are as they were, and the folders that were already written follow them back.
        for (const std::string& chapterId : written) {
            if (!WriteChapter(chapterId)) {
                Log::Error("关卡文件夹与数据库不一致 {}", chapterId);
            }
        }
    }
    // Done after failures too, so that fileNames agrees with what the folders list.
    for (const std::string& chapterId : chapterIds) {
        NoteFileNames(chapterId);
    }
    return isKept;
}

bool LevelLibrary::WriteChapter(const std::string& chapterId) {
    std::vector<ChapterFolder::Level> levels;
    for (const Gate& gate : Chapter(chapterId).OrderBy(&Gate::Num).All()) {
        // The order by number becomes the order handed to the folder. A row without a noted name
        // gets an empty one, because the lookup adds a missing entry.
        levels.push_back({fileNames[gate.Id], gate});
    }
    return ChapterFolder(folder / chapterId).Write(std::move(levels));
}

void LevelLibrary::NoteFileNames(const std::string& chapterId) {
    const auto names = ChapterFolder(folder / chapterId).ListedNames();
    const auto gates = Chapter(chapterId).OrderBy(&Gate::Num).All();
    // Names and rows are paired by position, which relies on the folder listing its levels in the
    // order of their numbers. If the counts differ, the surplus on either side is left alone.
    for (size_t index = 0; index < std::min(names.size(), gates.size()); ++index) {
        fileNames[gates[index].Id] = names[index];
    }
}

}  // namespace VeskGame
