// The tasks that every behaviour tree can use.

#include "runtime/animation/BehaviourTask.h"
#include "runtime/base/Random.h"

namespace VeskGame {
namespace {

/// Runs its children in turn for as long as they end with `GoOn`, and ends as the last of them did.
template <TaskStatus GoOn>
class InTurn : public BehaviourTask {
protected:
    void Fields(TaskFields& fields) override { fields.Children(); }
    void OnStart() override { current = 0; }

    TaskStatus OnUpdate() override {
        for (; current < children.size(); ++current) {
            if (const TaskStatus status = children[current]->Tick(); status != GoOn) {
                return status;
            }
        }
        return GoOn;
    }

private:
    size_t current = 0;
};

using Sequence = InTurn<TaskStatus::Succeeded>;
using Selector = InTurn<TaskStatus::Failed>;

/// A sequence that begins again in the frame after it ends, for ever.
class Repeat : public Sequence {
    TaskStatus OnUpdate() override {
        if (Sequence::OnUpdate() != TaskStatus::Running) {
            OnStart();
        }
        return TaskStatus::Running;
    }
};

/// Runs its second child, and tests its first in every frame: the answer `Stop` interrupts the second and ends it.
template <TaskStatus Stop>
class Watch : public BehaviourTask {
    void Fields(TaskFields& fields) override { fields.Children(2); }

    TaskStatus OnUpdate() override {
        if (children[0]->Tick() == Stop) {
            children[1]->Interrupt();
            return Stop;
        }
        return children[1]->Tick();
    }
};

using While = Watch<TaskStatus::Failed>;
using Until = Watch<TaskStatus::Succeeded>;

/// Runs until it is interrupted.
class Idle : public BehaviourTask {
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};

/// Puts a random number into a variable.
class RandomReal : public BehaviourTask {
    void Fields(TaskFields& fields) override {
        fields.Add("min", min);
        fields.Add("max", max);
        fields.Add("result", result);
    }

    TaskStatus OnUpdate() override {
        *result = Random::Cosmetic().Range(*min, *max);
        return TaskStatus::Succeeded;
    }

    Shared<float> min;
    Shared<float> max;
    Shared<float> result;
};

}  // namespace

REGISTER_TASK(Sequence);
REGISTER_TASK(Selector);
REGISTER_TASK(Repeat);
REGISTER_TASK(While);
REGISTER_TASK(Until);
REGISTER_TASK(Idle);
REGISTER_TASK(RandomReal);

}  // namespace VeskGame
