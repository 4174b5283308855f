#pragma once

#include "play/modes/BattleModeBase.h"

namespace VeskGame {

/// Tests whether the dropped shapes hold the level's targets.
class BattleModeVerify : public BattleModeBase {
public:
    BattleModeVerify() : BattleModeBase(GlobalConsts::BattleModeTypes::VerifyMode) {}

    bool CheckPass() const { return VerifyHunter(); }
    bool VerifyHunter() const;
};

}  // namespace VeskGame
