/*
 * Tracks the claimed steps of a day through one table of flag members, which marking, asking and
 * mending share.
 */
#include "core/data/tables/ClientRWTableOnlineBonus.h"

#include <array>

namespace VeskGame {
namespace {

using Bonus = ClientRWTableOnlineBonus;

// Index i holds the flag of step i + 1, so step 3 is DrawFlags[2]; IsStep must pass before the
// table is indexed by a step.
constexpr std::array DrawFlags = {&Bonus::IsDraw1, &Bonus::IsDraw2, &Bonus::IsDraw3,
                                  &Bonus::IsDraw4, &Bonus::IsDraw5, &Bonus::IsDraw6};

bool IsStep(int progress) {
    return progress >= 1 && progress <= std::ssize(DrawFlags);
}

}  // namespace

// Members not named here, the six flags and today's seconds, return to their defaults.
void ClientRWTableOnlineBonus::ResetDay(int day, const std::string& startDate) {
    *this = {.Id = CreateFirstDay().Id, .Day = day, .HistoryOnlineSec = HistoryOnlineSec, .StartDate = startDate};
}

void ClientRWTableOnlineBonus::DrawProgress(int day, int drawProgress) {
    Day = day;
    if (IsStep(drawProgress)) {
        this->*DrawFlags[drawProgress - 1] = 1;
    }
}

void ClientRWTableOnlineBonus::CountDayAsClaimed(const ClaimDay& day) {
    // This must come before the flags are set, since ResetDay clears them.
    if (StartDate < day.today) {
        ResetDay(Day, day.today);
    }
    for (const auto flag : DrawFlags) {
        this->*flag = 1;
    }
}

bool ClientRWTableOnlineBonus::IsDrawDone(int progress) const {
    return IsStep(progress) && this->*DrawFlags[progress - 1] == 1;
}

}  // namespace VeskGame
