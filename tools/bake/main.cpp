/*
 * Collects the baking jobs of each kind in one Bakery, then runs them together. The exit status is
 * a failure when Run returns false, when the arguments are not exactly two folders, or when a
 * standard exception gets out of the setup or the run.
 */
#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "bake/ArtJobs.h"
#include "bake/Bakery.h"
#include "bake/CopyJobs.h"
#include "bake/ServerJobs.h"
#include "bake/SoundJobs.h"
#include "bake/TableJobs.h"

int main(int argc, char** argv) {
    using namespace VeskGame::Bake;
    if (argc != 3) {
        fmt::print(stderr, "usage: tovalin-bake CONTENT_FOLDER ASSET_FOLDER\n");
        return EXIT_FAILURE;
    }
    try {
        Bakery bakery(argv[1], argv[2]);
        AddArtJobs(bakery);
        AddSoundJobs(bakery);
        AddCopyJobs(bakery);
        AddTableJobs(bakery);
        AddServerJobs(bakery);
        return bakery.Run() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
