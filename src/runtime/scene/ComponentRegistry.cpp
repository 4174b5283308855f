/*
 * Keeps one factory per component class under two keys: its name, for templates, and its C++ type,
 * for clones. An unknown name gives null, while an unknown type throws.
 */
#include "runtime/scene/ComponentRegistry.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "runtime/base/TypeName.h"

namespace VeskGame::ComponentRegistry {
namespace {

struct Factories {
    std::unordered_map<std::string_view, Factory> byName;
    std::unordered_map<std::type_index, Factory> byType;
};

Factories& Known() {
    // Built on first use, so static registrations in other source files may run in any order.
    static Factories factories;
    return factories;
}

}  // namespace

bool Add(const char* name, const std::type_info& type, Factory factory) {
    Known().byType.emplace(type, factory);
    // The first factory under a name stays; a duplicate gives false.
    return Known().byName.emplace(name, factory).second;
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto found = Known().byName.find(name);
    return found == Known().byName.end() ? nullptr : found->second();
}

std::unique_ptr<Component> MakeLike(const Component& original) {
    const auto found = Known().byType.find(typeid(original));
    if (found == Known().byType.end()) {
        throw std::logic_error(TypeName(typeid(original)) + " is not registered, so it cannot be cloned");
    }
    return found->second();
}

}  // namespace VeskGame::ComponentRegistry
