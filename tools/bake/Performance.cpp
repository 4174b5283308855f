/*
 * Turns ABC text into sound by running abc2midi and then FluidSynth on files of a Workbench. The
 * recording runs on while the last notes ring, so the written length comes from the MIDI file
 * instead. MidiRuler walks that file once from front to back, with `position` shared by all its
 * reading methods.
 */
#include "bake/Performance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/Bakery.h"
#include "bake/Workbench.h"
#include "runtime/base/Strings.h"

namespace VeskGame::Bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// Measures a MIDI file as abc2midi writes it: with one tempo, and a status byte on every event.
class MidiRuler {
public:
    // Keeps only a view, so the bytes must outlive the ruler; Play holds them in `score`.
    explicit MidiRuler(std::string_view bytes) : bytes(bytes) {}

    double Seconds() {
        constexpr size_t DivisionOffset = 12;
        // The ticks per beat are the last two bytes of the 14-byte header, so reading them leaves
        // the position at the first track.
        position = DivisionOffset;
        const double ticksPerBeat = Number(2);
        unsigned ticks = 0;
        while (position < bytes.size()) {
            // Tracks sound together, so the longest one counts and not their sum.
            ticks = std::max(ticks, TrackTicks());
        }
        // Must follow the walk, which finds the tempo. At 480 ticks a beat, 1925 ticks round to 4
        // beats, and with 500000 microseconds each that is 2 seconds.
        return std::round(ticks / ticksPerBeat) * microsecondsPerBeat / 1e6;
    }

private:
    unsigned TrackTicks() {
        position += std::string_view("MTrk").size();
        const size_t length = Number(4);
        const size_t end = position + length;
        unsigned ticks = 0;
        while (position < end) {
            // Each event is preceded by its distance from the one before, so the sum is the time
            // of the track's last event.
            ticks += VariableNumber();
            ReadEvent();
        }
        return ticks;
    }

    void ReadEvent() {
        constexpr unsigned ProgramChange = 0xC0;
        constexpr unsigned PitchBend = 0xE0;
        constexpr unsigned Meta = 0xFF;
        constexpr unsigned SetTempo = 0x51;
        const unsigned status = Number(1);
        if (status != Meta) {
            // Statuses from 0xC0 to 0xDF carry one data byte and the other channel events two: a
            // note at 0x90 skips 2, an instrument change at 0xC0 skips 1.
            position += status >= ProgramChange && status < PitchBend ? 1 : 2;
            return;
        }
        const unsigned type = Number(1);
        // Reading the content as a number also steps over it. Longer texts overflow without harm,
        // as their value goes unused; the tempo bytes 07 A1 20 give 500000.
        const unsigned value = Number(VariableNumber());
        if (type == SetTempo) {
            microsecondsPerBeat = value;
        }
    }

    // The highest byte comes first. A file that ends too early throws from `at` instead of being
    // read past its end.
    unsigned Number(unsigned size) {
        unsigned number = 0;
        for (unsigned index = 0; index < size; ++index) {
            number = number << 8 | static_cast<unsigned char>(bytes.at(position++));
        }
        return number;
    }

    /// Seven bits a byte; the eighth says that more follow.
    unsigned VariableNumber() {
        // The bytes 83 60 give 3 * 128 + 96 = 480: the first has its top bit set and the second
        // ends the number.
        unsigned number = 0;
        for (bool hasMore = true; hasMore;) {
            const unsigned byte = Number(1);
            number = number << 7 | (byte & 0x7F);
            hasMore = byte & 0x80;
        }
        return number;
    }

    std::string_view bytes;
    size_t position = 0;
    double microsecondsPerBeat = 0;
};

/// abc2midi reports success whatever it has complained of.
void ThrowOnComplaint(const std::string& printed) {
    // Only the first complaint is thrown, and it becomes the message of the error.
    for (const std::string& line : Split(printed, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            throw std::runtime_error(line);
        }
    }
}

}  // namespace

Performance Performance::Play(const std::string& abc) {
    const Workbench bench;
    const Path midi = bench.File("tune.mid");
    const Path raw = bench.File("tune.raw");
    ThrowOnComplaint(bench.Run({"abc2midi", WriteAsset(bench.File("tune.abc"), abc), "-o", midi}));
    // The empty command file keeps the user's own settings of FluidSynth out of the bake.
    bench.Run({"fluidsynth", "--no-midi-in", "--no-shell", "--quiet", "--load-config=/dev/null", "--chorus=0",
               "--gain=0.5", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.5", "-o",
               "synth.reverb.damp=0.4", "--sample-rate=" + std::to_string(Waveform::Rate), "--audio-file-type=raw",
               "--audio-file-format=float", "--fast-render=" + raw.string(), SoundFont, midi});
    const std::string score = Files::Read(midi).value();
    return {Waveform::ReadRaw(raw, 2), MidiRuler(score).Seconds()};
}

}  // namespace VeskGame::Bake
