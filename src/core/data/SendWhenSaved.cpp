/*
 * Sends from a callback that owns its id, since the caller's view may be gone by commit.
 */
#include "core/data/SendWhenSaved.h"

#include "core/data/DBManager.h"
#include "core/events/MessageBus.h"

namespace VeskGame {

void SendWhenSaved(std::string_view actionId, std::any payload) {
    SaveDB().AfterCommit([id = std::string(actionId), payload = std::move(payload)] { SendAction(id, payload); });
}

}  // namespace VeskGame
