/*
 * Adds the jobs for the server folder: pages and style sheets are copied byte for byte, and each
 * SVG sheet is drawn image by image into one animated GIF.
 */
#include "bake/ServerJobs.h"

#include "bake/art/Sheet.h"
#include "bake/server/GifWriter.h"

namespace VeskGame::Bake {
namespace {

// GIF counts its delays in hundredths of a second, so this makes about 14 frames a second.
constexpr int HundredthsPerFrame = 7;

std::string Animate(const Sheet& sheet) {
    std::vector<Bitmap> frames;
    for (const SheetImage& image : sheet.Images()) {
        frames.push_back(sheet.Draw(image));
    }
    return WriteGif(frames, HundredthsPerFrame);
}

}  // namespace

void AddServerJobs(Bakery& bakery) {
    const Path folder = bakery.content / "server";
    const Path shared = bakery.content / "art" / "shared.svg";
    for (const char* extension : {".html", ".css"}) {
        for (const Path& source : Files::FindAll(folder, extension)) {
            const Path name = source.lexically_relative(bakery.content);
            const auto copy = [source, target = bakery.assets / name] {
                // An unreadable source makes `value` throw, which fails this job alone.
                return std::vector{WriteAsset(target, Files::Read(source).value())};
            };
            bakery.Add({name.string(), {source}, copy});
        }
    }
    for (const Path& source : Files::FindAll(folder, ".svg")) {
        const Path name = source.lexically_relative(bakery.content);
        const auto animate = [source, shared, target = (bakery.assets / name).replace_extension(".gif")] {
            return std::vector{WriteAsset(target, Animate(Sheet(source, shared)))};
        };
        // The job keeps the name of the .svg, though its output ends in .gif. The shared sheet is
        // an input, so changing it draws every GIF again.
        bakery.Add({name.string(), {source, shared}, animate});
    }
}

}  // namespace VeskGame::Bake
