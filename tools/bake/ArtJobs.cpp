/*
 * Adds a job for each SVG sheet of the art folder except the shared one. When run, a job packs the
 * sheet's images onto pages, draws each page, writes it at successively halved sizes, and ends
 * with the index. IndexOf and Draw walk the same placements, which keeps the index true to the
 * pixels.
 */
#include "bake/ArtJobs.h"

#include <fmt/format.h>

#include "bake/art/AtlasPage.h"
#include "bake/art/Sheet.h"
#include "runtime/base/Strings.h"

namespace VeskGame::Bake {
namespace {

std::string IndexOf(const AtlasPage& page, const std::string& stem) {
    std::string index =
        fmt::format("page\t{}\t{}\t{}\t{}\t{}\n", stem, page.size.x, page.size.y, page.density, AtlasPage::Levels);
    for (const auto& [image, corner] : page.placements) {
        index += fmt::format("image\t{}\t{}\t{}\t{}\t{}\t{}\n", image.name, corner.x, corner.y, image.pixels.x,
                             image.pixels.y, fmt::join(image.slice, "\t"));
    }
    return index;
}

Bitmap Draw(const AtlasPage& page, const Sheet& sheet) {
    Bitmap bitmap(page.size);
    for (const auto& [image, corner] : page.placements) {
        // The cell starts one padding before the corner, while the index names the corner itself,
        // so the border stays outside the rectangle that is looked up.
        bitmap.PasteExtruded(sheet.Draw(image), corner - AtlasPage::Padding, AtlasPage::CellSize(image),
                             AtlasPage::Padding);
    }
    return bitmap;
}

std::vector<Path> BakeSheet(const Sheet& sheet, const Path& folder, const std::string& name) {
    std::vector<Path> outputs;
    std::string index;
    int pageNumber = 0;
    for (const AtlasPage& page : AtlasPage::Pack(sheet.Images())) {
        const std::string stem = fmt::format("{}.p{}", name, pageNumber++);
        index += IndexOf(page, stem);
        Bitmap bitmap = Draw(page, sheet);
        for (int level = 0; level < AtlasPage::Levels; ++level) {
            outputs.push_back(WriteAsset(folder / fmt::format("{}.{}.png", stem, level), bitmap.ToPng()));
            // Halving after the write makes level 0 the full page, and each later level is made
            // from the one before. The index gives positions for level 0 only.
            bitmap = bitmap.Halved();
        }
    }
    outputs.push_back(WriteAsset(folder / (name + ".atlas"), index));
    return outputs;
}

}  // namespace

void AddArtJobs(Bakery& bakery) {
    const Path art = bakery.content / "art";
    const Path shared = art / "shared.svg";
    for (const Path& source : Files::FindAll(art, ".svg")) {
        if (source == shared) {
            continue;
        }
        // The output folder is flat, so the subfolder goes into the name: art/ui/icons.svg becomes
        // ui-icons, and its first file ui-icons.p0.0.png.
        const std::string name = ReplaceAll(source.lexically_relative(art).replace_extension().string(), "/", "-");
        // Captured by value, because the job runs in Bakery::Run, after this function has
        // returned.
        const auto bake = [source, shared, name, folder = bakery.assets / "art"] {
            return BakeSheet(Sheet(source, shared), folder, name);
        };
        // With the shared sheet among the inputs, a change to it bakes every sheet again.
        bakery.Add({source.lexically_relative(bakery.content).string(), {source, shared}, bake});
    }
}

}  // namespace VeskGame::Bake
