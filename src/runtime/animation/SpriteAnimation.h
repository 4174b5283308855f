#pragma once

#include <vector>

#include "runtime/graphics/Image.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// Shows images in turn on its object's sprite, for as long as it is enabled.
class SpriteAnimation : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnAnimate() override;

    /// Shows the first frame.
    void ResetToBeginning();

    std::vector<ImagePtr> frames;
    float framesPerSecond = 10;
    /// One that does not loop stays on its last frame.
    bool loops = true;

private:
    void Show() const;

    float frame = 0;
};

}  // namespace VeskGame
