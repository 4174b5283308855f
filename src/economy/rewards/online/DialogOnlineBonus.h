/*
 * Declares the dialog for today's play-time rewards, redrawn by a timer and after a claim.
 */
#pragma once

#include "core/ui/DialogBase.h"

namespace VeskGame {

class Label;
class WidgetOnlineBonusList;

/// Shows today's rewards for time played.
class DialogOnlineBonus : public DialogBase {
public:
    DialogOnlineBonus() : DialogBase(PanelId::Dialog_OnlineBonus) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void OnShow() override;
    void Refresh() override;

private:
    // Bound as optional, so Refresh tests it before use.
    Ref<WidgetOnlineBonusList> bonusList;
    Ref<Label> labelPlayed;
};

}  // namespace VeskGame
