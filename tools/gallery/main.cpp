/*
 * Renders the registered screens whose names contain the filter, each in a Harness of its own, to
 * one PNG apiece, then lays those PNGs out on a contact sheet. The screens enter the
 * GalleryScreens map through static initialisers, which is why none is named here, and the map
 * hands them out sorted by name. A problem in one screen doesn't stop the run, but it turns the
 * exit code into a failure.
 */
#include <cstdlib>

#include "gallery/ContactSheet.h"
#include "gallery/GalleryScreen.h"

namespace VeskGame {
namespace {

constexpr int SheetColumns = 10;
// A quarter of the 1080 pixel width that MakeTall sets.
constexpr int SheetCellWidth = 270;

/// A 9:20 phone with a notch and a bottom inset.
void MakeTall(Harness& game) {
    game.screenSize = {1080, 2400};
    game.topInset = 110;
    game.bottomInset = 70;
}

struct Options {
    std::string filter;
    bool isTall = false;
    /// A column of the texts, such as "DE"; English when empty.
    std::string language;
};

/// The picture is written even when the screen goes wrong, since it shows how far it came.
bool Render(const std::string& name, GalleryScreen show, const Options& options, const Path& file) {
    Harness game;
    // Language and screen size are set before the screen's function runs, because that function
    // boots the game. A screen may still overwrite them.
    game.languageColumn = options.language;
    if (options.isTall) {
        MakeTall(game);
    }
    try {
        show(game);
        // Skipped when the screen throws, so the picture then shows the moment of the failure.
        game.RunFor(0.6s);
    } catch (const std::exception& error) {
        game.problems.emplace_back(error.what());
    }
    if (game.IsRunning()) {
        game.Capture(file);
    }
    fmt::print("{}\n", file.string());
    for (const std::string& problem : game.problems) {
        fmt::print(stderr, "{}: error: {}\n", name, problem);
    }
    return game.problems.empty();
}

bool RenderAll(const Path& folder, const Options& options) {
    bool isGood = true;
    std::vector<CaptionedPicture> pictures;
    for (const auto& [name, show] : GalleryScreens()) {
        // Matches any part of the name and minds the case: "Win" takes WinThenQuit as well as Win.
        if (name.find(options.filter) != std::string::npos) {
            pictures.push_back({name, folder / (name + ".png")});
            // Render stands left of && so that it still runs after an earlier screen has failed.
            isGood = Render(name, show, options, pictures.back().file) && isGood;
        }
    }
    const Path sheet = folder / "ContactSheet.png";
    if (!WriteContactSheet(pictures, SheetColumns, SheetCellWidth, sheet)) {
        fmt::print(stderr, "error: no contact sheet of {} screens could be written\n", pictures.size());
        return false;
    }
    fmt::print("{}\n", sheet.string());
    return isGood;
}

}  // namespace
}  // namespace VeskGame

int main(int argc, char** argv) {
    VeskGame::Options options;
    bool isUnderstood = argc >= 2;
    for (int at = 2; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (argument == "tall") {
            options.isTall = true;
        } else if (argument.starts_with("language=")) {
            // Cuts the nine characters of the prefix, so "language=DE" leaves "DE".
            options.language = argument.substr(std::string_view("language=").size());
        } else if (at == 2) {
            options.filter = argument;
        } else {
            isUnderstood = false;
        }
    }
    if (!isUnderstood) {
        fmt::print(stderr, "usage: tovalin-gallery FOLDER [PART_OF_A_SCREEN_NAME] [tall] [language=COLUMN]\n");
        return EXIT_FAILURE;
    }
    return VeskGame::RenderAll(argv[1], options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
