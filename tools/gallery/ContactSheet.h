#pragma once

#include <string>
#include <vector>

#include "runtime/graphics/Image.h"

namespace VeskGame {

struct CaptionedPicture {
    std::string caption;
    Path file;
};

/// Lays PNG files out in rows on one picture, each `cellWidth` pixels wide with its caption beneath it.
[[nodiscard]] bool WriteContactSheet(const std::vector<CaptionedPicture>& pictures, int columns, int cellWidth,
                                     const Path& file);

}  // namespace VeskGame
