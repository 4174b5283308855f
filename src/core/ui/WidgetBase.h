#pragma once

#include "runtime/scene/Object.h"

namespace VeskGame {

/// The base of the components that make up a screen or a scene without being a panel.
class WidgetBase : public Component {
public:
    void OnBegin() override { IsStarted = true; }

    virtual void Refresh() {}
    virtual void Show() { Owner().SetActive(true); }
    virtual void Hide() { Owner().SetActive(false); }

    bool IsStarted = false;
};

}  // namespace VeskGame
