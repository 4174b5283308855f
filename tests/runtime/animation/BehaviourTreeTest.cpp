/*
 * Small trees written as YAML run against two tasks defined here, one that writes to the object's
 * name and one that reads its angle. The name becomes a record of which tasks ran and in what
 * order, while the angle is the switch that a test turns between frames. AddTree parses the text
 * and hands it to a new component, so a faulty tree throws from there.
 */
#include "runtime/animation/BehaviourTree.h"
#include "support/Game.h"

namespace VeskGame {
namespace {

/// Appends its text to the name of the tree's object.
class Spell : public BehaviourTask {
    void Fields(TaskFields& fields) override { fields.Add("text", text); }

    TaskStatus OnUpdate() override {
        Owner().name += *text;
        return TaskStatus::Succeeded;
    }

    Shared<std::string> text;
};

class IsTurned : public BehaviourTask {
    TaskStatus OnUpdate() override { return Owner().angle != 0 ? TaskStatus::Succeeded : TaskStatus::Failed; }
};

// Registration lets the trees below use the class name as a key.
REGISTER_TASK(Spell);
REGISTER_TASK(IsTurned);

class BehaviourTreeTest : public EmptyScene {
protected:
    BehaviourTree& AddTree(const std::string& yaml) {
        auto& tree = AddToWorld("name: _").AddComponent<BehaviourTree>();
        tree.SetTree(std::make_shared<DataNode>(DataNode::Parse(yaml, "Tree.yaml")));
        return tree;
    }
};

TEST_F(BehaviourTreeTest, AWatchedBranchIsInterruptedAndLaterBeginsAfresh) {
    Object& object = AddTree(R"(
root:
  Repeat:
    - Selector:
        - While: [IsTurned: {}, Sequence: [Spell: {text: T}, Idle: {}]]
        - Until: [IsTurned: {}, Sequence: [Spell: {text: u}, Idle: {}]]
)")
                         .Owner();
    // At angle 0 the Until branch writes "u" and idles; at 90 the While branch takes over and
    // writes "T". Idle keeps a branch running, so each letter appears once per turn, not once per
    // frame, and the second "u" shows that an interrupted Sequence starts again at its Spell.
    for (const float angle : {0, 90, 0, 90}) {
        object.angle = angle;
        RunFrames(5);
    }
    EXPECT_EQ(object.name, "_uTuT");
}

TEST_F(BehaviourTreeTest, TasksShareAVariableAndASequenceEndsAtItsFirstFailure) {
    BehaviourTree& tree = AddTree(R"(
variables: {pause: 0}
root:
  Sequence:
    - RandomReal: {min: 1, max: 1, result: $pause}
    - VGDelayTimer: {duration: $pause}
    - Spell: {text: a}
    - IsTurned:
    - Spell: {text: b}
)");
    // With min and max both 1, the pause is exactly 1 s, so nothing is written at 0.9 s. The angle
    // is 0, so IsTurned then fails and "b" is never written.
    RunFor(0.9s);
    EXPECT_EQ(tree.Owner().name, "_");
    RunFor(2s);
    EXPECT_EQ(tree.Owner().name, "_a");
    EXPECT_EQ(tree.Status(), TaskStatus::Failed);
}

TEST_F(BehaviourTreeTest, AFaultyTreeIsRefused) {
    const std::pair<const char*, const char*> faults[] = {
        {"root: {Dance: {}}", "Tree.yaml:1: unknown task 'Dance'"},
        {"root: {Spell: {word: a}}", "unknown field 'word'"},
        {"root: {Spell: {text: $word}}", "unknown variable '$word'"},
        {"root: {While: [Idle: {}]}", "takes 2 tasks"},
        {"{variables: {x: 1}, root: {Sequence: [Spell: {text: $x}, RandomReal: {min: $x}]}}", "another type"},
    };
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { AddTree(fault.first); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

}  // namespace
}  // namespace VeskGame
