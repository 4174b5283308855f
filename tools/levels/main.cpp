/*
 * Checks a folder of levels from the command line, prints the faults and draws sheets of pictures.
 * Run reads all chapters, keeps and audits the levels chosen by the filters, plays each in a child
 * process, and then writes the sheets and the summary. Faults of every stage gather in the Entry
 * of their level. Child processes share no memory with the parent, so their results come back as
 * files in a temporary folder.
 */
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>
#include <ranges>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "core/data/chapters/ChapterFolder.h"
#include "gallery/ContactSheet.h"
#include "levels/LevelAudit.h"
#include "levels/LevelProof.h"
#include "runtime/base/Strings.h"

namespace VeskGame {
namespace {

constexpr const char* Usage = R"(usage: tovalin-levels LEVELS_FOLDER PICTURE_FOLDER [FILTER...]
A filter is a part of "chapter/number-name", such as 19100001 or 19000001/01, or a range, such as 19000001:11-20.
)";

constexpr size_t LevelsOnASheet = 20;
constexpr int SheetColumns = 5;
constexpr int SheetCellWidth = 360;

struct Entry {
    // The number is padded to three digits, as in 19000001/007-name. Filters search this text, so
    // 19000001/01 finds the levels 010 to 019.
    std::string Label() const { return fmt::format("{}/{:03}-{}", gate.ChapterId, gate.Num, name); }

    std::string name;
    ClientROTableGate gate;
    // Worked out once on reading, since each chosen level is compared with all the others.
    LevelAudit::Figure figure;
    // Names a file that exists only if the proof got as far as drawing it.
    Path picture;
    Path report;
    /// Those of its place in its chapter, then those that show without playing, then those of playing it.
    std::vector<std::string> faults;
};

bool Passes(const Entry& level, const std::string& filter) {
    // The range 19000001:11-20 becomes the words 19000001, 11 and 20. Without an end, as in
    // 19000001:11, the last word is also the first number, so just that level passes.
    const auto words = Split(ReplaceAll(filter, ":", "-"), '-');
    if (filter.find(':') == std::string::npos || words.size() < 2) {
        return level.Label().find(filter) != std::string::npos;
    }
    return level.gate.ChapterId == words[0] && level.gate.Num >= ParseInt(words[1]) &&
           level.gate.Num <= ParseInt(words.back());
}

std::vector<Entry> ReadAll(const Path& folder, const Path& scratch) {
    std::vector<Entry> levels;
    for (const ChapterFolder& chapter : ChapterFolder::FindAll(folder)) {
        const auto ofChapter = chapter.Read();
        const auto gates = ofChapter | std::views::transform(&ChapterFolder::Level::gate);
        // Teaching is judged on the whole chapter before any filter applies, because what is new
        // in a level depends on those before it.
        auto teachingFaults = LevelAudit::TeachingFaults({gates.begin(), gates.end()});
        for (size_t i = 0; i < ofChapter.size(); ++i) {
            const ChapterFolder::Level& level = ofChapter[i];
            // Counts the levels of all chapters so far, so no two share a file name.
            const std::string stem = scratch / std::to_string(levels.size());
            levels.push_back({level.name, level.gate, LevelAudit::FigureOf(level.gate), stem + ".png", stem + ".txt",
                              std::move(teachingFaults[i])});
        }
    }
    return levels;
}

/// The levels that pass any of the filters, with the faults that show without playing.
std::vector<Entry> ChooseAndAudit(const std::vector<Entry>& all, const std::vector<std::string>& filters) {
    std::vector<Entry> chosen;
    for (const Entry& level : all) {
        if (!filters.empty() && std::ranges::none_of(filters, [&](const auto& one) { return Passes(level, one); })) {
            continue;
        }
        // Refers to the faults of the copy, which already holds those of teaching; the entry in
        // the full list is left unchanged.
        auto& faults = chosen.emplace_back(level).faults;
        std::ranges::move(LevelAudit::Faults(level.gate), std::back_inserter(faults));
        // Compares with every level read, not just the chosen ones, so that a filter does not hide
        // a lookalike. Both loops run over the same list, so the address tells a level from
        // itself.
        for (const Entry& other : all) {
            if (&other != &level && LevelAudit::AreAlike(level.figure, other.figure)) {
                faults.push_back("it is too much like " + other.Label());
            }
        }
    }
    return chosen;
}

/// A process has room for one game, so each level is played in a process of its own, which leaves a report.
pid_t StartProof(const Entry& level) {
    // Output still waiting in the buffer would be copied into the child, which could print it a
    // second time.
    std::fflush(stdout);
    const pid_t process = fork();
    if (process < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (process == 0) {
        const auto faults = LevelProof(level.gate).Run(level.picture);
        // The child ends here without returning, so it neither goes on with the parent's loop nor
        // removes the temporary folder that the parent still uses.
        std::_Exit(Files::Write(level.report, fmt::format("{}", fmt::join(faults, "\n"))) ? EXIT_SUCCESS
                                                                                          : EXIT_FAILURE);
    }
    return process;
}

void ProveAll(std::vector<Entry>& levels) {
    // Finds the level of a process that has ended. The pointers hold because the list of levels
    // does not change its length meanwhile.
    std::map<pid_t, Entry*> running;
    auto next = levels.begin();
    for (size_t done = 1; done <= levels.size(); ++done) {
        // Tops the processes up to one for each core: with 4 cores and 10 levels, four start at
        // once and one more after each end. The number of cores may be reported as 0, hence the
        // minimum of 1.
        for (; next != levels.end() && running.size() < std::max(1u, std::thread::hardware_concurrency()); ++next) {
            running[StartProof(*next)] = &*next;
        }
        // Waits for whichever child ends first, so progress is printed in the order of finishing.
        const pid_t ended = wait(nullptr);
        Entry& level = *running.at(ended);
        running.erase(ended);
        // The exit status is not looked at; a missing report is what counts as a crash.
        for (std::string& fault : Split(Files::Read(level.report).value_or("the game crashed"), '\n')) {
            level.faults.push_back(std::move(fault));
        }
        fmt::print("[{}/{}] {} {}\n", done, levels.size(), level.Label(), level.faults.empty() ? "ok" : "FAILED");
        std::fflush(stdout);
    }
}

bool WriteSheets(const std::vector<Entry>& levels, const Path& folder) {
    std::map<std::string, std::vector<CaptionedPicture>> sheets;
    std::map<std::string, size_t> drawnOfChapter;
    for (const Entry& level : levels) {
        if (Files::Exists(level.picture)) {
            // The count is taken before it goes up: pictures 0 to 19 of a chapter go on page 1,
            // and picture 20 opens page 2.
            const size_t page = drawnOfChapter[level.gate.ChapterId]++ / LevelsOnASheet + 1;
            const auto caption =
                fmt::format("{} {}{}", level.gate.Num, level.name, level.faults.empty() ? "" : " FAILED");
            sheets[fmt::format("Levels-{}-{}.png", level.gate.ChapterId, page)].push_back({caption, level.picture});
        }
    }
    bool areWritten = true;
    for (const auto& [name, pictures] : sheets) {
        const bool isWritten = WriteContactSheet(pictures, SheetColumns, SheetCellWidth, folder / name);
        fmt::print("{}{}\n", (folder / name).string(), isWritten ? "" : " cannot be written");
        // One failure is remembered, but the other sheets are still written.
        areWritten = areWritten && isWritten;
    }
    return areWritten;
}

bool Summarise(const std::vector<Entry>& levels) {
    for (const Entry& level : levels) {
        for (const std::string& fault : level.faults) {
            fmt::print("{}: {}\n", level.Label(), fault);
        }
    }
    const auto proven = std::ranges::count_if(levels, [](const Entry& level) { return level.faults.empty(); });
    fmt::print("{} of {} levels are proven\n", proven, levels.size());
    // No levels at all counts as failure, so a filter that matches nothing does not pass for
    // success.
    return proven > 0 && proven == std::ssize(levels);
}

bool Run(const Path& levelsFolder, const Path& pictureFolder, const std::vector<std::string>& filters) {
    // Must live until the sheets are written, since they are made from the pictures in it.
    const TemporaryFolder scratch;
    std::vector<Entry> levels = ChooseAndAudit(ReadAll(levelsFolder, scratch.path), filters);
    ProveAll(levels);
    std::filesystem::create_directories(pictureFolder);
    const bool areDrawn = WriteSheets(levels, pictureFolder);
    // Summarise stands first, so that the summary is printed even when a sheet could not be
    // written.
    return Summarise(levels) && areDrawn;
}

}  // namespace
}  // namespace VeskGame

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "{}", VeskGame::Usage);
        return EXIT_FAILURE;
    }
    try {
        // Arguments from the third on are filters; with none, every level is taken.
        return VeskGame::Run(argv[1], argv[2], {argv + 3, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Errors that stop the whole run end here, such as a process that cannot be started. Those
        // inside a proof are reported as faults of its level.
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
