#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "runtime/scene/Component.h"

/// The component classes that templates can name and clones can copy.
namespace VeskGame::ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

bool Add(const char* name, const std::type_info& type, Factory factory);
/// Null for an unknown name.
std::unique_ptr<Component> Make(std::string_view name);
std::unique_ptr<Component> MakeLike(const Component& original);

template <class T>
bool Add(const char* name) {
    return Add(name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

}  // namespace VeskGame::ComponentRegistry

/// Stands once in the source file of each component class.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool is##Type##Registered = ::VeskGame::ComponentRegistry::Add<Type>(#Type)
