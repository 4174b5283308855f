#pragma once

#include <string>

#include "bake/Waveform.h"

namespace VeskGame::Bake {

/// A piece of ABC notation, played on General MIDI instruments.
struct Performance {
    /// Throws on any slip in the notation, a bar of the wrong length included.
    static Performance Play(const std::string& abc);

    /// In stereo, with the ringing of the last notes.
    Waveform sound;
    /// The length as written, to the nearest beat.
    double seconds = 0;
};

}  // namespace VeskGame::Bake
