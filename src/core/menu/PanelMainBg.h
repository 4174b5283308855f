#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

/// The backdrop behind the windows that lists fill.
class PanelMainBg : public PanelBase {
public:
    PanelMainBg() : PanelBase(PanelId::Attach_MainBg) {}
};

}  // namespace VeskGame
