/*
 * Turns a click on a star into an answer after a short wait in which the chosen stars stay lit.
 * Each showing starts from the star page, and the rating then ends in the OK callback, the
 * feedback page or the cancel callback.
 */
#include "core/dialogs/DialogGoRate.h"

#include "core/events/WidgetTimer.h"
#include "core/ui/Notices.h"
#include "runtime/scene/FieldList.h"
#include "runtime/ui/HitBox.h"

namespace VeskGame {
namespace {

// Ranks 4 and 5 are good, 1 to 3 are poor. It is also the number of stars lit on opening.
constexpr size_t MiddlingRank = 3;
constexpr float SecondsToShowChoice = 0.1f;

}  // namespace

REGISTER_COMPONENT(DialogGoRate);

void DialogGoRate::Fields(FieldList& fields) {
    AnswerDialogBase::Fields(fields);
    fields.Optional("goPanelStar", goPanelStar);
    fields.Optional("goPanelFeedback", goPanelFeedback);
    fields.Add("starList", starList);
    fields.Add("starPointList", starPointList);
    fields.Optional("goFeedbackBtn", goFeedbackBtn);
}

void DialogGoRate::OnBegin() {
    AnswerDialogBase::OnBegin();
    OnClick(goFeedbackBtn, this, &DialogGoRate::BackToPrevPanel);
    for (size_t index = 0; index < starList.size(); ++index) {
        OnClick(starList[index], this, [this, index] { OnStarClick(index + 1); });
    }
}

void DialogGoRate::Refresh() {
    // A star that was chosen just before the last closing is no answer to this showing.
    StopDelayDoAction(Owner());
    SetActive(goPanelStar, true);
    SetActive(goPanelFeedback, false);
    LightStars(MiddlingRank);
}

void DialogGoRate::LightStars(size_t count) {
    for (size_t index = 0; index < starPointList.size(); ++index) {
        SetActive(starPointList[index], index < count);
    }
}

void DialogGoRate::OnStarClick(size_t rank) {
    LightStars(rank);
    // Another click during the wait replaces this action, so the last star chosen counts.
    DelayDoAction(Owner(), Bind(this, [this, rank] { ApplyRating(rank); }), SecondsToShowChoice);
}

void DialogGoRate::ApplyRating(size_t rank) {
    if (rank > MiddlingRank) {
        AnswerOk();
    } else if (goPanelFeedback) {
        SetActive(goPanelStar, false);
        SetActive(goPanelFeedback, true);
    } else if (const auto* data = DataAs<ConfirmDialogData>()) {
        // Without a feedback page the cancel callback gets true, whereas going back gives it
        // false.
        data->CancelCallBack(true);
    }
}

}  // namespace VeskGame
