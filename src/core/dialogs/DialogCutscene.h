#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

/// The data of the cut-scene dialog.
struct CutsceneDialogData {
    static CutsceneDialogData Create(Callback<bool> done, bool isPresentOther) {
        return {isPresentOther, std::move(done)};
    }

    /// Another window takes over under the cover, so the dialog closes without fading out.
    bool IsPresentOther = false;
    /// Runs when the cover is complete.
    Callback<bool> DoneCallBack;
};

/// Covers the screen, lets its opener change what is under the cover, and uncovers it again.
class DialogCutscene : public DialogBase {
public:
    DialogCutscene() : DialogBase(PanelId::Dialog_Cutscene) {}

    void Fields(FieldList& fields) override;
    void Refresh() override;

private:
    void OnCovered();
    void Uncover();

    Ref<Object> goEffectFadeIn;
    Ref<Object> goEffectFadeOut;
    float durationFadeIn = 0.4f;
    float durationHold = 0.2f;
    float durationFadeOut = 0.2f;

    bool isCovering = false;
};

}  // namespace VeskGame
