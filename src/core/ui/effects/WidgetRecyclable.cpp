/*
 * Runs a pooled object through one showing: it becomes visible, its timer counts `time`, and the
 * timer's end hides it and marks it free.
 */
#include "core/ui/effects/WidgetRecyclable.h"

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetRecyclable);

void WidgetRecyclable::Fields(FieldList& fields) {
    fields.Add("time", time);
}

void WidgetRecyclable::RunTimer() {
    SetRecycle(false);
    Timer = GetTimer(Owner());
    Timer->OnTimeOut = Bind(this, &WidgetRecyclable::OnTimeOut);
    Timer->RunTimer(time);
}

void WidgetRecyclable::SetRecycle(bool isRecyclable) {
    Owner().SetActive(!isRecyclable);
    IsRecyclable = isRecyclable;
}

}  // namespace VeskGame
