/*
 * Builds a syllable sample by sample as a sum of harmonics. The vowels become pairs of resonances;
 * these and the pitches glide by the same progress, from 0 to 1 over the length. SingSyllable
 * carries the phase along, and Sample weighs each harmonic by its distance from the two
 * resonances.
 */
#include "bake/MonsterVoice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

namespace VeskGame::Bake {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr float HighestHarmonicHertz = 5000;
constexpr float ResonanceWidthHertz = 220;
constexpr float WobbleHertz = 9;

/// The two resonances of the mouth for each vowel, in hertz; about those of a small child.
std::vector<Vec2> ReadVowels(const DataNode& word) {
    // Built once, even when several jobs sing at the same time.
    static const std::map<char, Vec2> resonances{
        {'a', {1050, 1600}}, {'e', {680, 2500}}, {'i', {420, 3100}}, {'o', {640, 1100}}, {'u', {420, 900}}};
    std::vector<Vec2> vowels;
    for (const char letter : word.AsText()) {
        if (!resonances.contains(letter)) {
            word.Fail(fmt::format("'{}' is no vowel", letter));
        }
        vowels.push_back(resonances.at(letter));
    }
    return vowels;
}

// Eases between neighbouring stops: with three stops, progress 0.125 gives place 0.25, and so
// about 0.16 of the way from the first to the second. The minimum covers a single stop and
// progress 1. There must be at least one stop.
template <class Value>
Value Glide(const std::vector<Value>& stops, float progress) {
    const float place = progress * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<size_t>(place);
    const Value& next = stops[std::min(index + 1, stops.size() - 1)];
    return glm::mix(stops[index], next, glm::smoothstep(0.0f, 1.0f, place - static_cast<float>(index)));
}

// Gives 1 at the centre, a half at 220 hertz from it and a fifth at 440.
float Resonance(float hertz, float centre) {
    const float distance = (hertz - centre) / ResonanceWidthHertz;
    return 1 / (1 + distance * distance);
}

/// Every harmonic of the pitch, the louder the nearer it lies to a resonance.
float Sample(double phase, float pitch, Vec2 vowel) {
    float sample = 0.35f * static_cast<float>(std::sin(phase));
    // Ends only for a pitch above 0, which SingSyllable ensures. At 400 hertz it adds 12
    // harmonics, as the 13th would lie at 5200.
    for (float harmonic = 1; harmonic * pitch < HighestHarmonicHertz; ++harmonic) {
        const float hertz = harmonic * pitch;
        const float strength = Resonance(hertz, vowel.x) + 0.6f * Resonance(hertz, vowel.y);
        sample += strength / std::sqrt(harmonic) * static_cast<float>(std::sin(phase * harmonic));
    }
    return sample;
}

}  // namespace

Waveform SingSyllable(const DataNode& recipe) {
    const std::vector<Vec2> vowels = ReadVowels(recipe["voice"]);
    std::vector<float> pitches;
    for (const DataNode& pitch : recipe["hertz"].AsList()) {
        pitches.push_back(pitch.AsFloat());
    }
    const float seconds = recipe["seconds"].AsFloat();
    const float wobble = recipe.Find("wobble") ? recipe["wobble"].AsFloat() : 0;
    // Each test protects a later step: Glide needs a stop, Sample a positive pitch, and the
    // progress is divided by the length. A wobble of 1 could bring the pitch down to 0.
    if (vowels.empty() || pitches.empty() || std::ranges::min(pitches) <= 0 || seconds <= 0 || std::abs(wobble) >= 1) {
        recipe.Fail("a voice needs a vowel, pitches and a length above 0, and a wobble below 1");
    }

    Waveform sound;
    double phase = 0;
    for (int index = 0; index < static_cast<int>(seconds * Waveform::Rate); ++index) {
        const float time = static_cast<float>(index) / Waveform::Rate;
        const float progress = time / seconds;
        const auto quaver = static_cast<float>(1 + wobble * std::sin(Turn * WobbleHertz * time));
        const float pitch = Glide(pitches, progress) * quaver;
        // Shares of the length, not seconds: the voice swells over the first 15 percent and fades
        // over the last 45, starting and ending in silence.
        const float breath = glm::smoothstep(0.0f, 0.15f, progress) * glm::smoothstep(0.0f, 0.45f, 1 - progress);
        // Summed step by step, because phase as pitch times time would jump whenever the pitch
        // moves.
        phase += Turn * pitch / Waveform::Rate;
        sound.samples.push_back(breath * Sample(phase, pitch, Glide(vowels, progress)));
    }
    return sound;
}

}  // namespace VeskGame::Bake
