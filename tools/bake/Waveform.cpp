/*
 * Changes sound in place, as plain arithmetic on interleaved samples. Times in seconds become
 * sample positions through IndexAt, which always gives the start of a frame, and levels in
 * decibels become factors through Amplitude. The number of channels must be at least one, and all
 * sound is taken to have the one fixed rate. Nothing here clamps samples, so a mix can pass 1
 * until it is normalised.
 */
#include "bake/Waveform.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace VeskGame::Bake {
namespace {

// About 0.003 as a factor. Normalise holds it against full scale, TidyEnds against the sound's own
// peak.
constexpr float InaudibleDecibels = -50;
constexpr float StrikeFallDecibels = -30;
constexpr double EaseInSeconds = 0.002;
constexpr double EaseOutSeconds = 0.02;

// 0 decibels give 1, and -20 give 0.1.
float Amplitude(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

// Rises from 0 to 1 and then stays there. A length of 0 gives 1 at once, so no division by zero
// happens and a zero attack means no swell.
float Ramp(size_t position, size_t length) {
    return position < length ? static_cast<float>(position) / static_cast<float>(length) : 1;
}

}  // namespace

Waveform Waveform::ReadRaw(const Path& path, int channels) {
    Waveform sound{channels, std::vector<float>(std::filesystem::file_size(path) / sizeof(float))};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(sound.samples.data()), std::ssize(sound.samples) * sizeof(float))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return sound;
}

void Waveform::WriteRaw(const Path& path) const {
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here; in the destructor it would go unnoticed.
    if (!file.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * sizeof(float)).flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

double Waveform::Seconds() const {
    return static_cast<double>(samples.size()) / channels / Rate;
}

float Waveform::Peak() const {
    float peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Waveform::Normalise(float decibels) {
    const float peak = Peak();
    // This also keeps the division below away from zero. With a peak of 0.25 and a level of -20
    // the gain is 0.1 / 0.25 = 0.4.
    if (peak < Amplitude(InaudibleDecibels)) {
        throw std::runtime_error("the sound is silent");
    }
    const float gain = Amplitude(decibels) / peak;
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Waveform::MixIn(const Waveform& other, double atSeconds) {
    const size_t start = IndexAt(atSeconds);
    // The sound grows when the other one reaches past its end, and is never cut. Both need the
    // same number of channels, since samples are added index by index.
    samples.resize(std::max(samples.size(), start + other.samples.size()));
    for (size_t index = 0; index < other.samples.size(); ++index) {
        samples[start + index] += other.samples[index];
    }
}

void Waveform::Strike(double attackSeconds) {
    const size_t attack = IndexAt(attackSeconds);
    for (size_t index = 0; index < samples.size(); ++index) {
        // The level falls evenly by 30 decibels, and the factor 1 - fall takes it on to zero.
        // Halfway that makes 0.178 * 0.5, about 0.09. Testing the index first keeps the unsigned
        // subtractions from wrapping when the attack is longer than the sound.
        const float fall = index < attack ? 0 : Ramp(index - attack, samples.size() - attack);
        samples[index] *= Ramp(index, attack) * Amplitude(fall * StrikeFallDecibels) * (1 - fall);
    }
}

void Waveform::TidyEnds() {
    const float floor = Peak() * Amplitude(InaudibleDecibels);
    // The second condition goes on cutting until only whole frames are left. In a sound of pure
    // zeros the floor is 0 and nothing lies below it, so it keeps its length.
    while (!samples.empty() && (std::abs(samples.back()) < floor || samples.size() % channels != 0)) {
        samples.pop_back();
    }
    const size_t easeIn = IndexAt(EaseInSeconds);
    const size_t easeOut = IndexAt(EaseOutSeconds);
    for (size_t index = 0; index < samples.size(); ++index) {
        samples[index] *= Ramp(index, easeIn) * Ramp(samples.size() - 1 - index, easeOut);
    }
}

void Waveform::FoldIntoLoop(double seconds) {
    std::vector<float> loop(IndexAt(seconds));
    if (loop.empty()) {
        throw std::runtime_error("the loop has no length");
    }
    for (size_t index = 0; index < samples.size(); ++index) {
        // Folding 3 seconds into 2 adds the last second onto the first. A shorter sound is
        // followed by silence. The loop holds whole frames, so each sample stays in its channel.
        loop[index % loop.size()] += samples[index];
    }
    samples = std::move(loop);
}

void Waveform::MakeMono() {
    std::vector<float> mono(samples.size() / channels);
    for (size_t index = 0; index < samples.size(); ++index) {
        // Dividing by the channel count gives the mean, so 0.8 and 0.4 become 0.6 and the peak
        // cannot grow.
        mono[index / channels] += samples[index] / static_cast<float>(channels);
    }
    *this = {1, std::move(mono)};
}

// Rounds to whole frames before multiplying by the channels: half a second of stereo is 22050
// frames, index 44100. A negative time counts as 0.
size_t Waveform::IndexAt(double seconds) const {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * Rate)) * channels;
}

}  // namespace VeskGame::Bake
