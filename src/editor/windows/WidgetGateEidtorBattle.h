#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

class HitBox;
class Label;
class PopupList;
class TextInput;
class WidgetShapeTipFail;
class WidgetShapeTipVerify;
class WidgetShapesFixed;
class WidgetShapesFixedParam;
struct Message;

/// The toolbar around the open level, for placing, test-playing and saving.
class WidgetGateEidtorBattle : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override;
    void Refresh() override;
    void ShowAndRefresh();

private:
    /// Chooses the open level's own hardness, so that saving it again keeps that; the first for a level without one.
    void SteupMeteoriteHard();
    void UpdateUI();
    void UpdateTouch();
    void ShowMeteoriteHard();
    void ShowOldLevel();

    void OnBtnPlayModeClick();
    void OnBtnMakeTargetClick();
    void OnBtnSaveClick();
    void OnModeFail(const Message& message);
    void OnShapeParamChanged();
    void OnShapeLost();

    Ref<Object> goBtnBack;
    Ref<Object> goBtnReset;
    Ref<Object> goBtnSave;
    Ref<Object> goBtnPlayMode;
    Ref<Object> goToggleOldLevel;
    Ref<Object> goBtnClearSelect;
    Ref<Object> goBtnDelete;
    Ref<Object> goBtnMakeTarget;
    /// These two say what the pointer's buttons do.
    Ref<Object> goFixedTip;
    Ref<Object> goPlayTip;
    Ref<PopupList> meteoriteHardPopupList;
    Ref<Object> goMeteoriteHard;
    Ref<Object> goTopPanel;
    Ref<Object> goSelectPanel;
    Ref<Label> labelLevel;
    Ref<TextInput> inputPassTime;
    Ref<WidgetShapesFixedParam> widgetShapesFixedParam;
    Ref<WidgetShapesFixed> widgetShapesFixed;
    Ref<WidgetShapeTipFail> widgetShapeTipFail;
    Ref<WidgetShapeTipVerify> widgetShapeTipVerify;
    Ref<HitBox> touchArea;
    bool isFieldPressed = false;
};

}  // namespace VeskGame
