#include <cstdlib>

#include "gallery/ContactSheet.h"
#include "gallery/GalleryScreen.h"

namespace VeskGame {
namespace {

constexpr int SheetColumns = 10;
constexpr int SheetCellWidth = 270;

/// The picture is written even when the screen goes wrong, since it shows how far it came.
bool Render(const std::string& name, GalleryScreen show, const Path& file) {
    Harness game;
    try {
        show(game);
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

bool RenderAll(const Path& folder, const std::string& filter) {
    bool isGood = true;
    std::vector<CaptionedPicture> pictures;
    for (const auto& [name, show] : GalleryScreens()) {
        if (name.find(filter) != std::string::npos) {
            pictures.push_back({name, folder / (name + ".png")});
            isGood = Render(name, show, pictures.back().file) && isGood;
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
    if (argc != 2 && argc != 3) {
        fmt::print(stderr, "usage: tovalin-gallery FOLDER [PART_OF_A_SCREEN_NAME]\n");
        return EXIT_FAILURE;
    }
    return VeskGame::RenderAll(argv[1], argc == 3 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
}
