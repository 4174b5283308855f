#include "support/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <utility>
#include <vector>

namespace VeskGame {
namespace {

constexpr double BlockSeconds = 0.4;
constexpr double GridSeconds = 0.01;
/// The blocks of integrated loudness overlap by three quarters.
constexpr int GridStepsPerBlockStep = 10;
constexpr double AbsoluteGateLufs = -70;
constexpr double RelativeGateLu = -10;
/// Fine enough to come within 0.04 dB of a peak between the samples at 19 kHz.
constexpr int Oversampling = 16;
/// Long enough, with the window, to pass everything up to 20 kHz within a hundredth of a decibel.
constexpr int HalfTaps = 32;
constexpr double KaiserBeta = 8;

/// A filter of two poles and two zeros.
struct Biquad {
    double b0, b1, b2, a1, a2;

    void Apply(std::vector<double>& samples) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double& sample : samples) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = std::exchange(x1, sample);
            y2 = std::exchange(y1, y);
            sample = y;
        }
    }
};

/// A shelf that lifts what lies above 1.5 kHz, as the head does, and a high pass below 40 Hz; the analogue
/// prototypes of the standard, brought to the rate given.
void KWeight(std::vector<double>& samples, int rate) {
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double shelf = 1 + shelfK / shelfQ + shelfK * shelfK;
    Biquad{(high + band * shelfK / shelfQ + shelfK * shelfK) / shelf, 2 * (shelfK * shelfK - high) / shelf,
           (high - band * shelfK / shelfQ + shelfK * shelfK) / shelf, 2 * (shelfK * shelfK - 1) / shelf,
           (1 - shelfK / shelfQ + shelfK * shelfK) / shelf}
        .Apply(samples);
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double passQ = 0.5003270373238773;
    const double pass = 1 + passK / passQ + passK * passK;
    Biquad{1, -2, 1, 2 * (passK * passK - 1) / pass, (1 - passK / passQ + passK * passK) / pass}.Apply(samples);
}

double Lufs(double power) {
    return power > 0 ? -0.691 + 10 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

/// The weighted power of every block of 400 ms that starts on the grid, summed over the channels.
std::vector<double> BlockPowers(std::span<const float> samples, int channels, int rate) {
    const size_t frames = samples.size() / channels;
    std::vector<double> sums(frames + 1);
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<double> side(frames);
        for (size_t frame = 0; frame < frames; ++frame) {
            side[frame] = samples[frame * channels + channel];
        }
        KWeight(side, rate);
        for (size_t frame = 0; frame < frames; ++frame) {
            sums[frame + 1] += side[frame] * side[frame];
        }
    }
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    const auto block = static_cast<size_t>(BlockSeconds * rate);
    const auto step = static_cast<size_t>(GridSeconds * rate);
    std::vector<double> powers;
    for (size_t start = 0; start + block <= frames; start += step) {
        powers.push_back((sums[start + block] - sums[start]) / static_cast<double>(block));
    }
    return powers;
}

double Integrated(const std::vector<double>& gridPowers) {
    std::vector<double> blocks;
    for (size_t index = 0; index < gridPowers.size(); index += GridStepsPerBlockStep) {
        if (Lufs(gridPowers[index]) > AbsoluteGateLufs) {
            blocks.push_back(gridPowers[index]);
        }
    }
    const auto mean = [](const std::vector<double>& powers) {
        return powers.empty() ? 0 : std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size());
    };
    const double gate = Lufs(mean(blocks)) + RelativeGateLu;
    std::erase_if(blocks, [gate](double power) { return Lufs(power) <= gate; });
    return Lufs(mean(blocks));
}

/// The taps that give the sound at each point between two samples, from the sample `HalfTaps - 1` before to the
/// one `HalfTaps` after, by a sinc in a Kaiser window.
std::vector<std::vector<double>> InterpolationPhases() {
    std::vector<std::vector<double>> phases;
    for (int phase = 1; phase < Oversampling; ++phase) {
        std::vector<double>& taps = phases.emplace_back();
        for (int offset = 1 - HalfTaps; offset <= HalfTaps; ++offset) {
            const double t = offset - static_cast<double>(phase) / Oversampling;
            const double edge = std::sqrt(std::max(0.0, 1 - (t / HalfTaps) * (t / HalfTaps)));
            const double window = std::cyl_bessel_i(0, KaiserBeta * edge) / std::cyl_bessel_i(0, KaiserBeta);
            taps.push_back(window * std::sin(std::numbers::pi * t) / (std::numbers::pi * t));
        }
    }
    return phases;
}

/// The largest of each sample's neighbours that the interpolation after it reaches.
std::vector<double> NeighbourPeaks(const std::vector<double>& side) {
    std::vector<double> peaks(side.size());
    std::deque<size_t> candidates;
    const size_t frames = side.size();
    for (size_t next = 0; next < frames + HalfTaps; ++next) {
        if (next < frames) {
            while (!candidates.empty() && std::abs(side[candidates.back()]) <= std::abs(side[next])) {
                candidates.pop_back();
            }
            candidates.push_back(next);
        }
        if (next < HalfTaps) {
            continue;
        }
        const size_t frame = next - HalfTaps;
        while (candidates.front() + HalfTaps <= frame) {
            candidates.pop_front();
        }
        peaks[frame] = std::abs(side[candidates.front()]);
    }
    return peaks;
}

/// Oversamples with a long windowed sinc. Only where the neighbours are loud enough to make a new peak between the
/// samples is the sound between them worked out, which gives the same result many times faster.
double TruePeak(std::span<const float> samples, int channels) {
    const std::vector<std::vector<double>> phases = InterpolationPhases();
    double reach = 0;
    for (const std::vector<double>& taps : phases) {
        reach = std::max(reach, std::transform_reduce(taps.begin(), taps.end(), 0.0, std::plus(),
                                                      [](double tap) { return std::abs(tap); }));
    }
    double peak = 0;
    for (const float sample : samples) {
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    }
    const auto frames = static_cast<long>(samples.size() / channels);
    for (int channel = 0; channel < channels; ++channel) {
        std::vector<double> side(frames);
        for (long frame = 0; frame < frames; ++frame) {
            side[frame] = samples[frame * channels + channel];
        }
        const std::vector<double> neighbours = NeighbourPeaks(side);
        for (long frame = 0; frame < frames; ++frame) {
            if (neighbours[frame] * reach <= peak) {
                continue;
            }
            for (const std::vector<double>& taps : phases) {
                double value = 0;
                for (int tap = 0; tap < 2 * HalfTaps; ++tap) {
                    const long at = frame + 1 - HalfTaps + tap;
                    value += at < 0 || at >= frames ? 0.0 : taps[tap] * side[at];
                }
                peak = std::max(peak, std::abs(value));
            }
        }
    }
    return 20 * std::log10(peak);
}

}  // namespace

Loudness Loudness::Measure(std::span<const float> samples, int channels, int rate) {
    const std::vector<double> powers = BlockPowers(samples, channels, rate);
    return {.integrated = Integrated(powers),
            .loudestMoment = Lufs(powers.empty() ? 0 : std::ranges::max(powers)),
            .truePeak = TruePeak(samples, channels)};
}

}  // namespace VeskGame
