#pragma once

#include <string>

#include "runtime/graphics/DrawList.h"

namespace VeskGame {

/// Diagnostic lines in front of everything, from the top of the screen down. It needs no camera and no template.
class Overlay {
public:
    /// Adds what the components' `OnOverlay` steps write.
    static void DrawOver(DrawList& list);

    void AddLine(const std::string& text, Color color, Color background);

private:
    Overlay(DrawList& list, float top) : list(list), top(top) {}

    DrawList& list;
    /// In canvas pixels from the bottom of the screen.
    float top;
};

}  // namespace VeskGame
