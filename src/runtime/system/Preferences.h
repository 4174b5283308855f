#pragma once

#include <string>

/// Small settings of the device, kept as texts by key in a file of the data folder.
namespace VeskGame::Preferences {

std::string Get(const std::string& key, const std::string& fallback = "");
/// False when the file cannot be written, which is logged.
bool Set(const std::string& key, const std::string& value);

}  // namespace VeskGame::Preferences
