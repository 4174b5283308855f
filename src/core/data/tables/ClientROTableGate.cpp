/*
 * Formats every field of a level into one line of text, with both layouts in full and `GateType`
 * as its number.
 */
#include "core/data/tables/ClientROTableGate.h"

#include <fmt/format.h>

namespace VeskGame {

std::string ClientROTableGate::ToString() const {
    return fmt::format(
        "[ClientROTableGate: Id={}, GateType={}, ChapterId={}, Num={}, PassTime={}, OrderFixed={}, OrderCand={}, "
        "MeteoriteHard={} ]",
        Id, GateType, ChapterId, Num, PassTime, OrderFixed, OrderCand, MeteoriteHard);
}

}  // namespace VeskGame
