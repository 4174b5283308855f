#pragma once

namespace VeskGame {

/// Takes every day and moment of the save that lies after today as today, so that a clock that was once ahead opens
/// each daily feature again tomorrow, and a build started then goes on from now. That gives no more than moving the
/// clock forward gives. Run whenever today may have moved back: at start, and when the server tells the time.
[[nodiscard]] bool TakeLaterDaysAsToday();

}  // namespace VeskGame
