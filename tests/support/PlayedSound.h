#pragma once

#include <string>
#include <vector>

namespace VeskGame {

/// A sound that the game asks for at a moment of the output.
struct Cue {
    double seconds;
    std::string group;
};

/// What the game's sound device put out for a list of cues: both channels, from -1 to 1.
struct PlayedSound {
    static constexpr int Rate = 44100;
    static constexpr int Channels = 2;

    /// Plays the cues through the whole of the game's sound, from the mixer to the device, into a file. The device
    /// plays faster than a loudspeaker would, and the length of the file is the clock.
    static PlayedSound OnDisk(std::vector<Cue> cues, double seconds);

    /// The menu's tune alone.
    static std::vector<Cue> Menu();
    /// Levels won one after another as the first levels go, with a shape dropped every ten seconds: picked up, let
    /// go with a gasp, and landing; the faces at rest that speak meanwhile, the count-down after the last drop, and
    /// the win with its stars.
    static std::vector<Cue> ThinkingPlay(double seconds);
    /// The same with a shape dropped every second and a half.
    static std::vector<Cue> BriskPlay(double seconds);

    std::vector<float> samples;
    /// Samples at full scale, or beyond it before the output clipped them.
    int clipped = 0;
};

}  // namespace VeskGame
