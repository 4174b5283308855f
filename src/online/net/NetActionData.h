#pragma once

#include <memory>
#include <vector>

#include <fmt/format.h>

#include "online/net/NetBodyDataBase.h"

namespace VeskGame {

/// One request to the game server.
struct NetActionData {
    int ActionId = 0;
    int ReturnMsgId = 0;
    /// Exactly one request body, by the time it is sent.
    std::vector<std::shared_ptr<NetBodyDataBase>> Datas;

    std::string ToString() const {
        return fmt::format("NetActionData ActionId={} ReturnMsgId={} Datas={}", ActionId, ReturnMsgId, Datas.size());
    }
};

}  // namespace VeskGame
