#pragma once

#include <string>

#include "runtime/base/Math.h"

namespace VeskGame {

class Object;
struct DataNode;

/// A kind of lettering, as content/styles/text.yaml names it.
struct TextStyle {
    static TextStyle Named(const std::string& name);

    bool operator==(const TextStyle&) const = default;

    /// In canvas pixels.
    float size = 40;
    Color color;
    Color outlineColor;
    /// As shares of the size: how far the outline reaches out, how far it drops, and how much the letters thicken.
    float outline = 0;
    float drop = 0;
    float weight = 0;
    bool wraps = true;
};

void ReadField(const DataNode& node, Object& owner, TextStyle& value);

}  // namespace VeskGame
