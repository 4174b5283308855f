/*
 * Wires the two buttons of the pause window, one to change to the main scene and the other to
 * close the window; both are optional fields, so a layout may leave either out.
 */
#include "play/windows/PanelPause.h"

#include "core/app/SceneLoader.h"
#include "core/common/GlobalConsts.h"
#include "core/ui/UIController.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {

REGISTER_COMPONENT(PanelPause);

void PanelPause::Fields(FieldList& fields) {
    PanelBase::Fields(fields);
    fields.Optional("goBtnExit", goBtnExit);
    fields.Optional("goBtnResume", goBtnResume);
}

void PanelPause::OnBegin() {
    PanelBase::OnBegin();
    OnClick(goBtnExit, this, [] { ChangeScene(GlobalConsts::Scene_Main); });
    OnClick(goBtnResume, this, [] { ClosePanel(); });
}

}  // namespace VeskGame
