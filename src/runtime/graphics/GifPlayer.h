#pragma once

#include <vector>

#include "runtime/graphics/Sprite.h"

namespace VeskGame {

/// Plays a GIF file in a sprite, over and over. The file may come from anybody.
class GifPlayer : public Component {
public:
    void OnAnimate() override;

    /// False, after a warning, when the file is no sound GIF of a modest size. A file that is playing plays on.
    bool Play(const Path& file);

    Ref<Sprite> target;

private:
    struct Frame {
        ImagePtr image;
        float seconds = 0;
    };

    void Load(const Path& file);

    Path playing;
    std::vector<Frame> frames;
    size_t current = 0;
    float shownSeconds = 0;
};

}  // namespace VeskGame
