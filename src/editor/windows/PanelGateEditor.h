#pragma once

#include "core/ui/PanelBase.h"

namespace VeskGame {

class WidgetGateEidtorBattle;
class WidgetGateEidtorNum;

/// The editor's window, which shows either the level page or the toolbar of the open level.
class PanelGateEditor : public PanelBase {
public:
    static constexpr int WIDGET_INDEX_NUM = 0;
    static constexpr int WIDGET_INDEX_BATTLE = 1;

    PanelGateEditor() : PanelBase(VeskGame::PanelId::Window_GateEditor) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void BackToPrevPanel() override;
    void SelectPanel(int index);

private:
    void OnEditorModeChanged();

    Ref<WidgetGateEidtorNum> widgetNum;
    Ref<WidgetGateEidtorBattle> widgetBattle;
};

}  // namespace VeskGame
