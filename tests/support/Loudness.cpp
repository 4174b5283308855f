#include "support/Loudness.h"

#include <algorithm>
#include <cmath>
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
constexpr int Oversampling = 4;
constexpr int TapsPerPhase = 32;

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

/// Interpolates with a windowed sinc, long enough to find a peak between the samples within a tenth of a decibel.
double TruePeak(std::span<const float> samples, int channels) {
    std::vector<std::vector<double>> phases(Oversampling);
    for (int phase = 1; phase < Oversampling; ++phase) {
        for (int tap = 0; tap < TapsPerPhase; ++tap) {
            const double t = static_cast<double>(phase) / Oversampling + TapsPerPhase / 2 - 1 - tap;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (TapsPerPhase / 2));
            phases[phase].push_back(window * std::sin(std::numbers::pi * t) / (std::numbers::pi * t));
        }
    }
    const auto frames = static_cast<long>(samples.size() / channels);
    double peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        const auto at = [&](long frame) {
            return frame < 0 || frame >= frames ? 0.0 : samples[frame * channels + channel];
        };
        for (long frame = 0; frame < frames; ++frame) {
            peak = std::max(peak, std::abs(at(frame)));
            for (int phase = 1; phase < Oversampling; ++phase) {
                double value = 0;
                for (int tap = 0; tap < TapsPerPhase; ++tap) {
                    value += phases[phase][tap] * at(frame - TapsPerPhase / 2 + 1 + tap);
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
