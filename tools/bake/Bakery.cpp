/*
 * Runs the added jobs on several threads and skips those whose fingerprint and outputs still match
 * the ledger of the last run. Run reads that ledger into `earlier`, makes or reuses each result,
 * removes outputs that no result names any more, and writes the new ledger. Jobs must all be added
 * before Run, as its threads read the list without a lock.
 */
#include "bake/Bakery.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "runtime/base/Strings.h"

namespace VeskGame::Bake {
namespace {

constexpr const char* LedgerName = "baked.txt";

// A file that cannot be read hashes like an empty one; it is left to the job itself to fail on it.
size_t HashOfFile(const Path& path) {
    return std::hash<std::string>()(Files::Read(path).value_or(""));
}

// The threads join when the vector is destroyed, so this returns only once all work is done, and
// Run may then read the results without the lock. The core count may be reported as 0, hence the
// maximum.
void OnEveryCore(const std::function<void()>& work) {
    std::vector<std::jthread> threads;
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core) {
        threads.emplace_back(work);
    }
}

}  // namespace

// The hash of the running program enters every fingerprint, so a changed build of it bakes
// everything again.
Bakery::Bakery(Path content, Path assets)
    : content(std::move(content)), assets(std::move(assets)), programHash(HashOfFile("/proc/self/exe")) {}

void Bakery::Add(Job job) {
    jobs.push_back(std::move(job));
}

bool Bakery::Run() {
    ReadLedger();
    std::map<std::string, Result> results;
    std::mutex resultsMutex;
    std::atomic<size_t> next = 0;
    std::atomic<bool> isGood = true;
    OnEveryCore([&] {
        // The atomic counter gives each index to one thread only; with 3 jobs, a thread that draws
        // 3 or more stops.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                Result result = Make(jobs[index]);
                // Locked only after Make, so that jobs run side by side and just the insertion
                // waits.
                const std::scoped_lock lock(resultsMutex);
                results[jobs[index].name] = std::move(result);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: error: {}\n", jobs[index].name, error.what());
                // A failed job leaves no result: it drops out of the ledger, its earlier outputs
                // count as leftovers, and the next run tries it again.
                isGood = false;
            }
        }
    });
    // Comes before the new ledger is written, since only the old one names these files; a run cut
    // short here can still find them next time.
    RemoveLeftovers(results);
    // The ledger is written first in this expression, so that one failure does not lose the record
    // of the jobs that succeeded.
    return WriteLedger(results) && isGood;
}

std::string Bakery::Fingerprint(const Job& job) const {
    std::string summary = std::to_string(programHash);
    for (const Path& input : job.inputs) {
        summary += fmt::format(" {} {}", input.lexically_relative(content).string(), HashOfFile(input));
    }
    return std::to_string(std::hash<std::string>()(summary));
}

Bakery::Result Bakery::Make(const Job& job) const {
    Result result{Fingerprint(job)};
    const auto before = earlier.find(job.name);
    const auto isThere = [this](const std::string& output) { return Files::Exists(assets / output); };
    // Matching inputs are not enough: an output deleted by hand also makes the job run again.
    if (before != earlier.end() && before->second.fingerprint == result.fingerprint &&
        std::ranges::all_of(before->second.outputs, isThere)) {
        return before->second;
    }
    for (const Path& output : job.run()) {
        result.outputs.push_back(output.lexically_relative(assets).string());
    }
    return result;
}

void Bakery::ReadLedger() {
    // Without a ledger nothing is known from earlier, and every job runs.
    for (const std::string& line : Split(Files::Read(assets / LedgerName).value_or(""), '\n')) {
        const auto cells = Split(line, '\t');
        if (cells.size() >= 2) {
            earlier[cells[0]] = {cells[1], {cells.begin() + 2, cells.end()}};
        }
    }
}

bool Bakery::WriteLedger(const std::map<std::string, Result>& results) const {
    std::string ledger;
    for (const auto& [name, result] : results) {
        ledger += fmt::format("{}\t{}\t{}\n", name, result.fingerprint, fmt::join(result.outputs, "\t"));
    }
    return Files::Write(assets / LedgerName, ledger);
}

void Bakery::RemoveLeftovers(const std::map<std::string, Result>& results) const {
    // Compared by file and not by job, so an output that has passed from one job to another is
    // kept.
    std::set<std::string> wanted;
    for (const auto& [name, result] : results) {
        wanted.insert(result.outputs.begin(), result.outputs.end());
    }
    for (const auto& [name, result] : earlier) {
        for (const std::string& output : result.outputs) {
            if (!wanted.contains(output)) {
                Files::Remove(assets / output);
            }
        }
    }
}

Path WriteAsset(const Path& path, std::string_view bytes) {
    if (!Files::Write(path, bytes)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path;
}

}  // namespace VeskGame::Bake
