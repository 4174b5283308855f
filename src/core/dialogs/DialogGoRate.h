#pragma once

#include "core/dialogs/AnswerDialogBase.h"

namespace VeskGame {

/// Asks for one to five stars. A good rating answers OK, and a poor one leads to the feedback page.
class DialogGoRate : public AnswerDialogBase {
public:
    DialogGoRate() : AnswerDialogBase(PanelId::Dialog_GoRate) {}

    void Fields(FieldList& fields) override;
    void OnBegin() override;
    void Refresh() override;

private:
    void LightStars(size_t count);
    void OnStarClick(size_t rank);
    void ApplyRating(size_t rank);

    Ref<Object> goPanelStar;
    Ref<Object> goPanelFeedback;
    std::vector<Ref<Object>> starList;
    std::vector<Ref<Object>> starPointList;
    Ref<Object> goFeedbackBtn;
};

}  // namespace VeskGame
