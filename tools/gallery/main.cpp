#include <cstdlib>

#include "gallery/ContactSheet.h"
#include "gallery/GalleryScreen.h"

namespace VeskGame {
namespace {

constexpr int SheetColumns = 10;
constexpr int SheetCellWidth = 270;

/// A 9:20 phone with a notch and a bottom inset.
void MakeTall(Harness& game) {
    game.screenSize = {1080, 2400};
    game.topInset = 110;
    game.bottomInset = 70;
}

/// The picture is written even when the screen goes wrong, since it shows how far it came.
bool Render(const std::string& name, GalleryScreen show, bool isTall, const Path& file) {
    Harness game;
    if (isTall) {
        MakeTall(game);
    }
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

bool RenderAll(const Path& folder, const std::string& filter, bool isTall) {
    bool isGood = true;
    std::vector<CaptionedPicture> pictures;
    for (const auto& [name, show] : GalleryScreens()) {
        if (name.find(filter) != std::string::npos) {
            pictures.push_back({name, folder / (name + ".png")});
            isGood = Render(name, show, isTall, pictures.back().file) && isGood;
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
    if (argc < 2 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "tall")) {
        fmt::print(stderr, "usage: tovalin-gallery FOLDER [PART_OF_A_SCREEN_NAME [tall]]\n");
        return EXIT_FAILURE;
    }
    return VeskGame::RenderAll(argv[1], argc > 2 ? argv[2] : "", argc == 4) ? EXIT_SUCCESS : EXIT_FAILURE;
}
