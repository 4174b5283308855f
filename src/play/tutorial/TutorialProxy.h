#pragma once

#include "core/app/DataProxyBase.h"

namespace VeskGame {

/// Counts the tries in a row that came to nothing, after which the hint button starts to glow.
class TutorialProxy : public DataProxyBase {
public:
    void Setup() override;
    void ResetTipFail() { TipFailCount = 0; }

    int TipFailCount = 0;

private:
    void CountFail() { ++TipFailCount; }
};

}  // namespace VeskGame
