/*
 * Keeps the angle, width and height in `ParamData` and shows each through a label, a slider and an
 * input. Moving a slider or typing a number goes to `Change`, which tries the value on a copy; an
 * accepted one reaches `UpdateParam`, which stores it, refreshes the widgets and sends
 * `EDITOR_SHAPE_PARAM_CHANGED`. The default button calls `UpdateParam` directly.
 */
#include "editor/windows/WidgetShapesFixedParam.h"

#include <algorithm>
#include <cmath>

#include "core/events/AppActionId.h"
#include "core/events/MessageBus.h"
#include "runtime/base/Strings.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/TextInput.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetShapesFixedParam);

void WidgetShapesFixedParam::Fields(FieldList& fields) {
    fields.Add("goBtnDefault", goBtnDefault);
    fields.Add("labelAngle", angle.label);
    fields.Add("sliderAngle", angle.slider);
    fields.Add("inputAngle", angle.input);
    fields.Add("labelWidth", width.label);
    fields.Add("sliderWidth", width.slider);
    fields.Add("inputWidth", width.input);
    fields.Add("labelHeight", height.label);
    fields.Add("sliderHeight", height.slider);
    fields.Add("inputHeight", height.input);
}

void WidgetShapesFixedParam::OnBegin() {
    WidgetBase::OnBegin();
    OnClick(goBtnDefault, this, [this] { UpdateParam(ShapeParamData()); });
    for (const Control* control : Controls()) {
        BindControl(*control);
    }
    Refresh();
}

void WidgetShapesFixedParam::BindControl(const Control& control) {
    control.slider->steps = control.steps;
    // The handlers hold `control` by reference, so it must be a member of this widget, as those
    // from `Controls()` are, and not a temporary copy.
    control.slider->onChange.Add(Bind(this, [this, &control](float position) {
        // Counting whole steps keeps 30 degrees from being saved as 30.000002.
        const auto intervals = static_cast<float>(control.steps - 1);
        // For the width, 21 steps make 20 intervals: position 0.52 rounds to 10 and gives 10 * 2 /
        // 20 = 1, while position 0 is raised to the least value, 0.1.
        Change(control, std::max(control.least, std::round(position * intervals) * control.most / intervals));
    }));
    control.input->onChange.Add(Bind(this, [this, &control](const std::string& text) {
        if (const auto value = ParseFloat(text)) {
            Change(control, *value);
        }
    }));
}

void WidgetShapesFixedParam::OnTick() {
    // An input that was left with a refused text shows its value again.
    Refresh();
}

void WidgetShapesFixedParam::Refresh() {
    for (const Control* control : Controls()) {
        const float value = ParamData.*control->value;
        const std::string text = RealText(value);
        control->label->SetText("x" + text);
        control->slider->SetValue(value / control->most);
        // On the way to "0.5" lie "0" and "0.", which must stay as they are typed.
        if (!control->input->IsFocused() && control->input->Text() != text) {
            control->input->SetText(text);
        }
    }
}

void WidgetShapesFixedParam::UpdateParam(const ShapeParamData& record) {
    // The message carries no values, so the record must be stored before it is sent.
    ParamData.CopyControlData(record);
    Refresh();
    SendAction(AppActionId::EDITOR_SHAPE_PARAM_CHANGED);
}

void WidgetShapesFixedParam::Change(const Control& control, float value) {
    ShapeParamData changed = ParamData;
    changed.*control.value = value;
    // A refused value leaves `ParamData` as it was, and sends no message.
    if (changed.IsPlaceable()) {
        UpdateParam(changed);
    }
}

}  // namespace VeskGame
