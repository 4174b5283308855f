#pragma once

#include "runtime/scene/Component.h"

namespace VeskGame {

/// Keeps a new set of copies of both saves each time the game comes to rest with them whole: back at the menu or in
/// the rooms after a level or a window of the economy, with no dialog open, and at quit; at most once a minute. A
/// mend that needs a copy then goes back by minutes of play, not by a whole session.
class SaveCopyKeeper : public Component {
public:
    void OnTick() override;
    void OnAppQuit() override;

private:
    static bool IsAtRest();

    /// The start keeps a set of its own.
    bool wasAtRest = true;
};

}  // namespace VeskGame
