#pragma once

#include "core/ui/WidgetBase.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

/// The notice of a failed test, whose button leads back to editing.
class WidgetShapeTipFail : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

    using WidgetBase::Show;
    void Show(Callback<> action);

    Callback<> FailAction;

private:
    void OnBtnFailClick();

    Ref<Object> goBtnFail;
};

}  // namespace VeskGame
