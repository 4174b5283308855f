/*
 * Finds the seconds that a step needs by laying the six separate members out as an array and
 * indexing it by the step.
 */
#include "core/data/tables/ClientROTableOnlineBonus.h"

#include <array>

#include "runtime/base/Log.h"

namespace VeskGame {

int ClientROTableOnlineBonus::GetOnlineSec(int progress) const {
    const std::array seconds = {Time1, Time2, Time3, Time4, Time5, Time6};
    if (progress < 1 || progress > std::ssize(seconds)) {
        Log::Warning("未知进度错误1!{}", progress);
        return 0;
    }
    // Steps count from 1 and the array from 0: step 1 reads index 0, step 6 index 5.
    return seconds[progress - 1];
}

}  // namespace VeskGame
