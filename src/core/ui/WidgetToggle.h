#pragma once

#include "core/ui/WidgetBase.h"
#include "runtime/base/Callback.h"

namespace VeskGame {

/// A button that is on or off, with one look for each.
class WidgetToggle : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override { RefreshBtn(); }

    Callback<WidgetToggle&> OnToggled;
    bool IsToggleOn = false;

private:
    void RefreshBtn();
    void OnBtnActionClick();

    Ref<Object> goBtnAction;
    Ref<Object> goBtnOn;
    Ref<Object> goBtnOff;
};

}  // namespace VeskGame
