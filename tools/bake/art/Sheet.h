#pragma once

#include <memory>
#include <vector>

#include <librsvg/rsvg.h>

#include "bake/art/Bitmap.h"
#include "bake/art/SheetImage.h"
#include "runtime/base/Files.h"

namespace VeskGame::Bake {

/// An SVG file whose top-level symbols are images. A fault in it throws an error that names the file and line.
class Sheet {
public:
    /// The definitions and styles of `shared` are lent to the sheet.
    Sheet(const Path& source, const Path& shared);

    const std::vector<SheetImage>& Images() const { return images; }
    Bitmap Draw(const SheetImage& image) const;

private:
    std::vector<SheetImage> images;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> drawing;
};

}  // namespace VeskGame::Bake
