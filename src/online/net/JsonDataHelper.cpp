/*
 * Reads typed members through Find, which returns null wherever the default applies, so each
 * getter only converts what is there. Only a missing key is caught; a value of the wrong type, or
 * a parent that is neither object nor null, throws through to the caller.
 */
#include "online/net/JsonDataHelper.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "runtime/base/Log.h"

namespace VeskGame::JsonDataHelper {
namespace {

/// Null where the default applies. A missing key is logged as an entry of that type.
const nlohmann::json* Find(const nlohmann::json& json, const char* key, LogType logType, const std::string& suffix) {
    try {
        return json.is_null() || json.at(key).is_null() ? nullptr : &json.at(key);
    } catch (const nlohmann::json::out_of_range& missing) {
        Log::Write({logType, missing.what() + suffix});
        return nullptr;
    }
}

}  // namespace

int GetInt(const nlohmann::json& json, const char* key, int defaultValue) {
    const auto* value = Find(json, key, LogType::Warning, fmt::format(" key={}", key));
    return value ? AsInt(*value) : defaultValue;
}

bool GetBool(const nlohmann::json& json, const char* key, bool defaultValue) {
    const auto* value = Find(json, key, LogType::Info, "");
    return value ? value->get<bool>() : defaultValue;
}

std::string GetString(const nlohmann::json& json, const char* key, const std::string& defaultValue) {
    const auto* value = Find(json, key, LogType::Info, "");
    return value ? value->get<std::string>() : defaultValue;
}

int AsInt(const nlohmann::json& value) {
    // A fraction or a text fails the first test, even 3.0. The second catches overflow: 4294967296
    // narrows to the int 0, which differs from the double 4294967296.0, so it throws instead of
    // passing as 0.
    if (!value.is_number_integer() || value.get<double>() != value.get<int>()) {
        throw std::range_error(fmt::format("a {} is not a 32-bit integer", value.type_name()));
    }
    return value.get<int>();
}

}  // namespace VeskGame::JsonDataHelper
