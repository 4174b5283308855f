#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

/// A window that offers to go on with the level or to leave it.
class PanelPause : public PanelBase {
public:
    PanelPause() : PanelBase(PanelId::Window_Pause) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    Ref<Object> goBtnExit;
    Ref<Object> goBtnResume;
};

}  // namespace VeskGame
