#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/base/Files.h"

/// The file in the data folder where the stand-ins note events, one to a line. The oldest give way to the newest.
namespace VeskGame::EventFile {

inline constexpr size_t MostBytes = 64 * 1024;

Path Location();
/// An event that cannot be written is dropped without a word, as a real service would drop it.
void Note(std::string_view event);

}  // namespace VeskGame::EventFile
