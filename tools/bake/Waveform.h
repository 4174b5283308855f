#pragma once

#include <vector>

#include "runtime/base/Files.h"

namespace VeskGame::Bake {

/// Sound as samples between -1 and 1, with the channels interleaved.
struct Waveform {
    static constexpr int Rate = 44100;

    /// A file of bare 32-bit reals, which is how the tools hand sound to each other.
    static Waveform ReadRaw(const Path& path, int channels);
    void WriteRaw(const Path& path) const;

    double Seconds() const;
    float Peak() const;

    /// Scales the sound so that its peak lies at that level. Throws when it is silent.
    void Normalise(float decibels);
    void MixIn(const Waveform& other, double atSeconds);
    /// Swells for the given time and then dies away until the end, as something struck does.
    void Strike(double attackSeconds);
    /// Cuts off the tail that nobody can hear, and eases both ends to zero so that neither clicks.
    void TidyEnds();
    /// Cuts to that length and lays what still rings over the start, where it belongs when the sound repeats.
    void FoldIntoLoop(double seconds);
    void MakeMono();

    int channels = 1;
    std::vector<float> samples;

private:
    size_t IndexAt(double seconds) const;
};

}  // namespace VeskGame::Bake
