#pragma once

#include "core/ui/WidgetBase.h"

namespace VeskGame {

/// The notice that waits while the level proves itself, and then saves it.
class WidgetShapeTipVerify : public WidgetBase {
public:
    void Fields(FieldList& fields) override;
    void OnBegin() override;

private:
    void Verify();
    void Cancel();
    void OnVerifyTimeOut();

    Ref<Object> goVerifying;
    Ref<Object> goSucc;
    Ref<Object> goBtnContinue;
    float verifyTime = 5;
};

}  // namespace VeskGame
