#pragma once

#include <string>

#include "bake/Waveform.h"

/// The uses of the program sox. `effects` are words as its manual gives them. A warning, of clipping too, throws.
namespace VeskGame::Bake::Sox {

/// One channel, made by effects that begin with `synth`.
Waveform Generate(const std::string& effects);
Waveform Process(const Waveform& sound, const std::string& effects);

/// The bytes of an OGG file.
std::string Encode(const Waveform& sound);
Waveform Decode(const Path& file, int channels);

}  // namespace VeskGame::Bake::Sox
