#pragma once

#include <string>
#include <vector>

#include "play/shapes/WidgetShapeItem.h"
#include "support/LevelPlayer.h"

namespace VeskGame {

struct Message;

/// Plays one level in a game of its own, to prove that its hint wins, that a hand can follow it, and that it takes
/// some thought.
class LevelProof : public Tracked {
public:
    explicit LevelProof(ClientROTableGate gate) : gate(std::move(gate)) {}

    /// What is wrong with the level, a sentence for each fault. With a path, it also draws how the solution ends.
    std::vector<std::string> Run(const Path& picture = {});

private:
    void Prove(const Path& picture);
    void CheckFit();
    bool ProveHint(Harness::Seconds pause);
    void ProveShakyHand();
    void ProveNotTrivial();

    /// Enters the level afresh, and answers whether drops at those points win it.
    bool Wins(const std::vector<Vec2>& points, Harness::Seconds pause = 1s);
    void OnGrounded(const Message& message);
    void OnFail(const Message& message);
    std::string Explain(GlobalConsts::BattleFailTypes type) const;
    void Draw(const Path& picture);

    const ClientROTableGate gate;
    Harness game;
    LevelPlayer player{game};
    std::vector<Vec2> solution;
    std::vector<std::string> faults;

    Ref<WidgetShapeItem> fallen;
    GlobalConsts::BattleFailTypes failType{};
    /// Why the last attempt was lost.
    std::string loss;
};

}  // namespace VeskGame
