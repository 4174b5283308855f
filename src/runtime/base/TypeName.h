#pragma once

#include <string>
#include <typeinfo>

namespace VeskGame {

/// The name of a class without its namespace.
std::string TypeName(const std::type_info& type);

}  // namespace VeskGame
