/*
 * Logs an exception that left a component's step, naming the component's type, the step and the
 * path of its owner.
 */
#include "runtime/scene/Guarded.h"

#include "runtime/base/Log.h"
#include "runtime/base/TypeName.h"
#include "runtime/scene/Object.h"

namespace VeskGame {

void LogEscaped(const std::exception& exception, const Component& component, const char* step) {
    const std::string path = component.Owner().PathInScene();
    Log::Exception(exception, fmt::format("in {}::{} of {}", TypeName(typeid(component)), step, path));
}

}  // namespace VeskGame
