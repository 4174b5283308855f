#pragma once

#include <optional>
#include <string>

#include "runtime/base/Ref.h"

namespace VeskGame {

class FieldList;
class Sprite;

/// The two sprites, one tiled and one whole, of which a scene or a window shows the equipped background on one.
struct EquippedBackground {
    struct Shown {
        std::string itemId;
        /// A whole picture comes with an effect, and a tiled one without.
        bool hasEffect = false;
    };

    void Fields(FieldList& fields);
    /// Does nothing unless both sprites are set and a background is equipped.
    std::optional<Shown> Show() const;

    Ref<Sprite> bgSpriteRepeat;
    Ref<Sprite> bgSpriteNoRepeat;
};

}  // namespace VeskGame
