/*
 * A failed play or a manual restart raises the count by one; a pass or a manual return to the main
 * window clears it.
 */
#include "play/tutorial/TutorialProxy.h"

#include "core/events/MessageBus.h"

namespace VeskGame {

void TutorialProxy::Setup() {
    AddAction(AppActionId::BATTLE_PLAY_FAIL_DONE, this, &TutorialProxy::CountFail);
    AddAction(AppActionId::BATLLE_MANUAL_RESTART_LEVEL, this, &TutorialProxy::CountFail);
    AddAction(AppActionId::BATTLE_PLAY_SUCC, this, &TutorialProxy::ResetTipFail);
    AddAction(AppActionId::BATLLE_MANUAL_BACK_MAIN, this, &TutorialProxy::ResetTipFail);
}

}  // namespace VeskGame
