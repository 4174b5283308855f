/*
 * Puts together one sox command line from an input, an output and a string of effects, and runs it
 * inside a temporary folder. A caller's sound is handed over as a raw file in that folder, and the
 * result is read back from the same folder, so the Workbench has to live until the reading is
 * done. Generate, Process and Decode end in Render, which gives a Waveform, while Encode reads the
 * finished OGG file as bytes.
 */
#include "bake/Sox.h"

#include <stdexcept>

#include "bake/Workbench.h"
#include "runtime/base/Strings.h"

namespace VeskGame::Bake::Sox {
namespace {

using Words = std::vector<std::string>;

constexpr const char* OggQuality = "4";

// A raw file has no header, so its type, rate and channel count have to be told to sox, and they
// must match what Waveform reads and writes.
Words RawFile(const Path& path, int channels) {
    return {"--type", "f32", "--rate", std::to_string(Waveform::Rate), "--channels", std::to_string(channels), path};
}

Words Hand(const Workbench& bench, const Waveform& sound) {
    sound.WriteRaw(bench.File("in.raw"));
    return RawFile(bench.File("in.raw"), sound.channels);
}

void Run(const Workbench& bench, const Words& input, const Words& output, const std::string& effects) {
    // -R makes noise, and the serial number of an OGG stream, the same in every run.
    Words command{"sox", "-R", "--no-dither"};
    // sox goes by position: options for the whole run first, then the input, the output and the
    // effects.
    for (const Words& words : {input, output, Split(effects, ' ')}) {
        command.insert(command.end(), words.begin(), words.end());
    }
    // A failed run throws inside the bench already. This catches the run that succeeds but still
    // prints something.
    if (const std::string warning = bench.Run(command); !warning.empty()) {
        throw std::runtime_error(warning);
    }
}

Waveform Render(const Workbench& bench, const Words& input, int channels, const std::string& effects) {
    Run(bench, input, RawFile(bench.File("out.raw"), channels), effects);
    return Waveform::ReadRaw(bench.File("out.raw"), channels);
}

}  // namespace

Waveform Generate(const std::string& effects) {
    return Render(Workbench(), {"--rate", std::to_string(Waveform::Rate), "--null"}, 1, effects);
}

Waveform Process(const Waveform& sound, const std::string& effects) {
    // The bench has a name here because Hand and Render must use the same folder.
    const Workbench bench;
    return Render(bench, Hand(bench, sound), sound.channels, effects);
}

std::string Encode(const Waveform& sound) {
    const Workbench bench;
    Run(bench, Hand(bench, sound), {"--compression", OggQuality, "--comment", "", bench.File("out.ogg")}, "");
    return Files::Read(bench.File("out.ogg")).value();
}

Waveform Decode(const Path& file, int channels) {
    return Render(Workbench(), {file}, channels, "");
}

}  // namespace VeskGame::Bake::Sox
