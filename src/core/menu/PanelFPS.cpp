/*
 * Registers the panel, takes in its widget field and passes a refresh of the bar on to it.
 */
#include "core/menu/PanelFPS.h"

#include "core/diagnostics/WidgetFPS.h"
#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelFPS);

void PanelFPS::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Add("widgetFPS", widgetFPS);
}

void PanelFPS::Refresh() {
    widgetFPS->Refresh();
}

}  // namespace VeskGame
