#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

/// The settings: sound, music, graphics quality, and the repair of the saved game.
class DialogConfig : public DialogBase {
public:
    DialogConfig() : DialogBase(PanelId::Dialog_Config) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    Ref<Object> goBtnSound;
    Ref<Object> goBtnSoundOn;
    Ref<Object> goBtnSoundOff;
    Ref<Object> goBtnMusic;
    Ref<Object> goBtnMusicOn;
    Ref<Object> goBtnMusicOff;
    Ref<Object> goBtnQuality;
    Ref<Object> goBtnQualityOn;
    Ref<Object> goBtnQualityOff;
    Ref<Object> goBtnRepair;
};

}  // namespace VeskGame
