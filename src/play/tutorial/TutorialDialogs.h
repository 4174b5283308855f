#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class Label;
class WidgetTimer;

/// A page that explains something, and closes with its OK button.
class TutorialDialog : public DialogBase {
public:
    using DialogBase::DialogBase;

    void Fields(FieldList& fields) override;
    void OnBegin() override;

protected:
    virtual void OnBtnOkClick() { BackToPrevPanel(); }

    Ref<Object> goOkBtn;
};

/// Explains eggs and meteorites.
class DialogEggTutorial : public TutorialDialog {
public:
    DialogEggTutorial() : TutorialDialog(PanelId::Dialog_EggTutorial) {}
};

/// Explains that the tray can change sides.
class DialogSwitchListTutorial : public TutorialDialog {
public:
    DialogSwitchListTutorial() : TutorialDialog(PanelId::Dialog_SwitchListTutorial) {}
};

/// Explains how to play. Its OK button works only after a count-down.
class DialogBattleTutorial : public TutorialDialog {
public:
    DialogBattleTutorial() : TutorialDialog(PanelId::Dialog_BattleTutorial) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override;

private:
    void OnBtnOkClick() override;
    void OnTimeChanged(const WidgetTimer& timer);
    void ShowOk(bool isWorking);

    float timeDuration = 3;
    Ref<Object> goFakeOkBtn;
    Ref<Label> labelTime;
};

}  // namespace VeskGame
