#pragma once

#include "core/ui/PanelBase.h"
#include "core/ui/UIController.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

/// The base of every dialog. It opens beside the window, stays off the history, and closes at any window switch.
class DialogBase : public PanelBase {
public:
    using PanelBase::PanelBase;

    void BackToPrevPanel() override { CloseDialog(PanelId); }
};

/// The data of a dialog that reports its closing.
struct BasePanelData {
    static BasePanelData Create(Callback<> closeCallBack, std::any body = {}) {
        return {std::move(closeCallBack), std::move(body)};
    }

    Callback<> CloseCallBack;
    std::any Body;
};

}  // namespace VeskGame
