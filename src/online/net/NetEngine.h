#pragma once

#include "core/app/ToolSingletonMono.h"
#include "online/net/HttpItemMgr.h"

namespace VeskGame {

/// The client of the game server: a pool of request slots for the background and one for the foreground.
class NetEngine : public ToolSingletonMono<NetEngine> {
public:
    static constexpr int MAX_PARALLEL_SEND_BG = 2;
    static constexpr int MAX_PARALLEL_SEND_FG = 2;

    void Setup() override;

    HttpActionItem* GetAction(std::shared_ptr<NetActionData> data, bool isBg);
    bool IsConnected() const { return mIsConnected; }

    HttpItemMgr BGItemMgr;
    HttpItemMgr FGItemMgr;

private:
    bool mIsConnected = true;
};

inline namespace GlobalFunctions {

/// A slot for a request of that action. Null means that nothing can be sent now, and that no callback will come.
HttpActionItem* GetNetAction(int actionId, bool isBg);
/// The same, with the body already added.
HttpActionItem* GetNetActionBg(int actionId, std::shared_ptr<NetBodyDataBase> body);
HttpActionItem* GetNetActionFg(int actionId, std::shared_ptr<NetBodyDataBase> body);

}  // namespace GlobalFunctions
}  // namespace VeskGame
