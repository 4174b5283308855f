#pragma once

#include <string>

#include "core/app/DataProxyBase.h"
#include "core/common/TableConsts.h"

namespace VeskGame {

/// Remembers which chapter the level select's tiles were last built for.
class LobbyProxy : public DataProxyBase {
public:
    TableConsts::GateTypes GateType{};
    std::string ChapterId;
};

}  // namespace VeskGame
