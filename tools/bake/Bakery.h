#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/base/Files.h"

namespace VeskGame::Bake {

/// One piece of baking, which is done again only when one of its inputs, or the bake itself, has changed.
struct Job {
    std::string name;
    std::vector<Path> inputs;
    /// Writes into the asset folder and gives the files it wrote. It throws to fail, and runs beside other jobs.
    std::function<std::vector<Path>()> run;
};

/// Turns the content folder into the asset folder, and removes the assets whose source is gone.
class Bakery {
public:
    Bakery(Path content, Path assets);

    void Add(Job job);
    /// Runs the jobs that are out of date. False when any failed; each failure has then been printed.
    bool Run();

    const Path content;
    const Path assets;

private:
    struct Result {
        std::string fingerprint;
        std::vector<std::string> outputs;
    };

    std::string Fingerprint(const Job& job) const;
    Result Make(const Job& job) const;
    void ReadLedger();
    bool WriteLedger(const std::map<std::string, Result>& results) const;
    void RemoveLeftovers(const std::map<std::string, Result>& results) const;

    std::vector<Job> jobs;
    std::map<std::string, Result> earlier;
    size_t programHash;
};

/// `Files::Write` that throws when it fails, and gives the path back for a job's list of outputs.
Path WriteAsset(const Path& path, std::string_view bytes);

}  // namespace VeskGame::Bake
