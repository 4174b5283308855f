#pragma once

#include <array>

#include "core/ui/WidgetBase.h"
#include "play/levels/ShapeParamData.h"

namespace VeskGame {

class Label;
class Slider;
class TextInput;

/// The angle, width and height of the selected shape and of the next one.
class WidgetShapesFixedParam : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnTick() override;
    void Refresh() override;

    /// Takes over the record's control data, and announces them.
    void UpdateParam(const ShapeParamData& record);

    ShapeParamData ParamData{.Index = -1};

private:
    /// The three widgets that show one value, and the scale of its slider.
    struct Control {
        float ShapeParamData::*value;
        float least;
        float most;
        int steps;
        Ref<Label> label;
        Ref<Slider> slider;
        Ref<TextInput> input;
    };

    std::array<Control*, 3> Controls() { return {&angle, &width, &height}; }
    void BindControl(const Control& control);
    void Change(const Control& control, float value);

    Ref<Object> goBtnDefault;
    Control angle{&ShapeParamData::Angle, 0, 360, 361};
    Control width{&ShapeParamData::Width, 0.1f, 2, 21};
    Control height{&ShapeParamData::Height, 0.1f, 2, 21};
};

}  // namespace VeskGame
