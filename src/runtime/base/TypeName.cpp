/*
 * Demangles a type's runtime name, or takes it raw if that fails, and keeps what follows the last
 * colon.
 */
#include "runtime/base/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace VeskGame {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> spelled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
    const std::string name = spelled ? spelled.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and the whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace VeskGame
