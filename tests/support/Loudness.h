#pragma once

#include <span>

namespace VeskGame {

/// How loud interleaved sound is, measured as broadcasters do: weighted for the ear (ITU-R BS.1770), in blocks of
/// 400 ms, and with the peaks that lie between the samples found by oversampling.
struct Loudness {
    /// Over the whole sound in LUFS, leaving out the blocks of near silence and those far below the rest.
    double integrated = 0;
    /// Of the loudest block, on a grid of 10 ms, in LUFS.
    double loudestMoment = 0;
    /// In decibels of full scale, oversampled sixteen times.
    double truePeak = 0;

    /// Silence measures as minus infinity. Every channel is a loudspeaker of its own.
    static Loudness Measure(std::span<const float> samples, int channels, int rate);
};

}  // namespace VeskGame
