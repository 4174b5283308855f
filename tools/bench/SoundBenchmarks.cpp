#include <benchmark/benchmark.h>

#include "support/Loudness.h"
#include "support/PlayedSound.h"

namespace VeskGame {
namespace {

constexpr double Seconds = 80;

/// Plays a scene through the game's whole sound path into a file, and reports how loud it came out: the integrated
/// loudness in LUFS and the true peak in dB of full scale. The time is that of the whole playing, faster than a
/// loudspeaker would take.
void Sound(benchmark::State& state, const std::vector<Cue>& cues) {
    Loudness loudness;
    for ([[maybe_unused]] auto iteration : state) {
        const PlayedSound played = PlayedSound::OnDisk(cues, Seconds);
        // The first two seconds hold the fade-in of the tune.
        const auto rest = std::span(played.samples).subspan(2 * PlayedSound::Rate * PlayedSound::Channels);
        loudness = Loudness::Measure(rest, PlayedSound::Channels, PlayedSound::Rate);
        state.counters["clipped"] = played.clipped;
    }
    state.counters["lufs"] = loudness.integrated;
    state.counters["true_peak_db"] = loudness.truePeak;
}
BENCHMARK_CAPTURE(Sound, Menu, PlayedSound::Menu())->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Sound, CalmPlay, PlayedSound::ThinkingPlay(Seconds))->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(Sound, BriskPlay, PlayedSound::BriskPlay(Seconds))->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace VeskGame
