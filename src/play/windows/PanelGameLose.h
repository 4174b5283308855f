#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

/// A window that offers another try. Its pass button has no action, so its template has none.
class PanelGameLose : public PanelBase {
public:
    PanelGameLose() : PanelBase(PanelId::Window_GameLose) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    Ref<Object> goPassBtn;
    Ref<Object> goRestartBtn;
};

}  // namespace VeskGame
