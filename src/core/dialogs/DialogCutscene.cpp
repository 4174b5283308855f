#include "core/dialogs/DialogCutscene.h"

#include "core/events/WidgetTimer.h"
#include "core/ui/Fades.h"
#include "runtime/scene/FieldList.h"
#include "runtime/scene/Guarded.h"

namespace VeskGame {

REGISTER_COMPONENT(DialogCutscene);

void DialogCutscene::Fields(FieldList& fields) {
    DialogBase::Fields(fields);
    fields.Add("goEffectFadeIn", goEffectFadeIn);
    fields.Add("goEffectFadeOut", goEffectFadeOut);
    fields.Add("durationFadeIn", durationFadeIn);
    fields.Add("durationHold", durationHold);
    fields.Add("durationFadeOut", durationFadeOut);
}

void DialogCutscene::Refresh() {
    // The hold of an earlier showing would end this one before its callback has run.
    StopDelayDoAction(Owner());
    isCovering = true;
    goEffectFadeOut->SetActive(false);
    FadeIn(*goEffectFadeIn, Bind(this, &DialogCutscene::OnCovered), durationFadeIn);
}

void DialogCutscene::OnCovered() {
    isCovering = false;
    const auto* given = DataAs<CutsceneDialogData>();
    const CutsceneDialogData data = given ? *given : CutsceneDialogData();
    // A callback that fails must not leave the screen covered, and one may open this dialog anew.
    Guarded(*this, "DoneCallBack", [&] { data.DoneCallBack(true); });
    if (isCovering) {
        return;
    }
    if (data.IsPresentOther) {
        CloseDialog(PanelId);
    } else {
        DelayDoAction(Owner(), Bind(this, &DialogCutscene::Uncover), durationHold);
    }
}

void DialogCutscene::Uncover() {
    goEffectFadeIn->SetActive(false);
    FadeOut(*goEffectFadeOut, Bind(this, &DialogCutscene::BackToPrevPanel), durationFadeOut);
}

}  // namespace VeskGame
