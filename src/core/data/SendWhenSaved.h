#pragma once

#include <any>
#include <string_view>

namespace VeskGame {

/// Announces a change of the general save: at once, or, inside a transaction, when that is committed. Nothing is sent
/// for a change that is taken back.
void SendWhenSaved(std::string_view actionId, std::any payload = {});

}  // namespace VeskGame
