/*
 * Switches the editor window between its two pages, so that one is shown while the other is
 * hidden. The window opens on the level page and afterwards follows the editor's mode through
 * `EDITOR_MODE_CHANGED`.
 */
#include "editor/windows/PanelGateEditor.h"

#include "core/app/DataProxyManager.h"
#include "core/app/SceneLoader.h"
#include "core/events/AppActionId.h"
#include "core/events/MessageBus.h"
#include "editor/levels/GateEditorProxy.h"
#include "editor/windows/WidgetGateEidtorBattle.h"
#include "editor/windows/WidgetGateEidtorNum.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelGateEditor);

void PanelGateEditor::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("widgetNum", widgetNum);
    fields.Add("widgetBattle", widgetBattle);
}

void PanelGateEditor::OnBegin() {
    PanelBase::OnBegin();
    AddAction(AppActionId::EDITOR_MODE_CHANGED, this, &PanelGateEditor::OnEditorModeChanged);
    SelectPanel(WIDGET_INDEX_NUM);
}

void PanelGateEditor::BackToPrevPanel() {
    ChangeScene(GlobalConsts::Scene_Main);
}

// Any index other than `WIDGET_INDEX_NUM` leads to the toolbar. The shown page is also refreshed.
void PanelGateEditor::SelectPanel(int index) {
    if (index == WIDGET_INDEX_NUM) {
        widgetNum->ShowAndRefresh();
        widgetBattle->Hide();
    } else {
        widgetNum->Hide();
        widgetBattle->ShowAndRefresh();
    }
}

// Only these two modes change the page. In others, such as play or verify, the toolbar stays as it
// is.
void PanelGateEditor::OnEditorModeChanged() {
    const GateEditorProxy& editor = *GetProxy<GateEditorProxy>();
    if (editor.IsInMode(GlobalConsts::EditorModeTypes::LevelMode)) {
        SelectPanel(WIDGET_INDEX_NUM);
    } else if (editor.IsInMode(GlobalConsts::EditorModeTypes::FixedMode)) {
        SelectPanel(WIDGET_INDEX_BATTLE);
    }
}

}  // namespace VeskGame
