#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

/// Reads members of a JSON object. A null object, a missing key and a null value give the default; a value of
/// another type throws.
namespace VeskGame::JsonDataHelper {

int GetInt(const nlohmann::json& json, const char* key, int defaultValue);
bool GetBool(const nlohmann::json& json, const char* key, bool defaultValue);
std::string GetString(const nlohmann::json& json, const char* key, const std::string& defaultValue);

/// Throws unless the value is a whole number of 32 bits.
int AsInt(const nlohmann::json& value);

}  // namespace VeskGame::JsonDataHelper
