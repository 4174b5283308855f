/*
 * Refreshes two labels with the smoothed frame rate and frame time, whenever the base class
 * reports that the interval has passed.
 */
#include "core/diagnostics/WidgetFPS.h"

#include <fmt/format.h>

#include "runtime/scene/FieldList.h"

namespace VeskGame {

REGISTER_COMPONENT(WidgetFPS);

void WidgetFPS::Fields(FieldList& fields) {
    fields.Optional("labelFPS", labelFPS);
    fields.Optional("labelTime", labelTime);
    fields.Add("refreshInterval", refreshInterval);
}

void WidgetFPS::OnTick() {
    if (Measure(refreshInterval)) {
        Refresh();
    }
}

void WidgetFPS::Refresh() {
    // A smoothed frame time of 0.02 shows as 50 here and as 20 ms below.
    SetText(labelFPS, fmt::format("{:.0f}", 1 / mFpsDeltaTime));
    SetText(labelTime, fmt::format("{:.0f} ms", mFpsDeltaTime * 1000));
}

}  // namespace VeskGame
