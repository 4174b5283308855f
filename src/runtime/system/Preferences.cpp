/*
 * Keeps no copy in memory: each call parses the whole file again, and a change writes all of it
 * back.
 */
#include "runtime/system/Preferences.h"

#include <nlohmann/json.hpp>

#include "runtime/base/Files.h"

namespace VeskGame::Preferences {
namespace {

Path File() {
    return Files::DataFolder() / "preferences.json";
}

nlohmann::json ReadAll() {
    // A file that is missing, malformed or not an object counts as having no settings.
    auto all = nlohmann::json::parse(Files::Read(File()).value_or(""), nullptr, false);
    return all.is_object() ? all : nlohmann::json::object();
}

}  // namespace

std::string Get(const std::string& key, const std::string& fallback) {
    const auto value = ReadAll()[key];
    return value.is_string() ? value.get<std::string>() : fallback;
}

bool Set(const std::string& key, const std::string& value) {
    auto all = ReadAll();
    // An unchanged value costs no write.
    if (all[key] == value) {
        return true;
    }
    all[key] = value;
    return Files::Write(File(), all.dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace VeskGame::Preferences
