#pragma once

#include <vector>

#include "core/ui/DialogBase.h"

namespace VeskGame {

class WidgetSubscription;

/// An offer of the subscription. It never closes itself: it ends by running the close action of its `BasePanelData`.
class SubscriptionDialog : public DialogBase {
public:
    using DialogBase::DialogBase;

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnCloseBtnClick();
    void OnPayDone();

    Ref<Object> goCloseBtn;
    Ref<WidgetSubscription> subPage;
};

/// The offer in pages, before a new player's first level.
class DialogSubscription1 : public SubscriptionDialog {
public:
    DialogSubscription1() : SubscriptionDialog(PanelId::Dialog_Subscription1) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnBtnClick(Object& button);

    std::vector<Ref<Object>> pages;
    /// Each leads to the page after its own.
    std::vector<Ref<Object>> goBtns;
    size_t CurrentIndex = 0;
};

/// The offer that comes back before the menu, with a switch that keeps it away for a day.
class DialogSubscription2 : public SubscriptionDialog {
public:
    DialogSubscription2() : SubscriptionDialog(PanelId::Dialog_Subscription2) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void OnNoNotifyBtnClick();

    Ref<Object> goBtnNoNotify;
    Ref<Object> goCheckMark;
};

}  // namespace VeskGame
