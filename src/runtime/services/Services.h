#pragma once

#include <memory>

#include "runtime/base/AppLocal.h"

/// Where the game finds the outside services that the program chose for it, each by its interface.
namespace VeskGame::Services {

template <class Interface>
void Provide(std::shared_ptr<Interface> service) {
    AppLocal<std::shared_ptr<Interface>>() = std::move(service);
}

/// Null where the platform has no such service.
template <class Interface>
Interface* Find() {
    return AppLocal<std::shared_ptr<Interface>>().get();
}

/// For an interface whose own body does nothing: that body serves where the platform has no such service.
template <class Interface>
Interface& Get() {
    Interface* service = Find<Interface>();
    return service ? *service : AppLocal<Interface>();
}

}  // namespace VeskGame::Services
