// The tasks that the game adds to behaviour trees, with which a monster's face follows what its body does.

#include "play/shapes/WidgetShapeItem.h"
#include "runtime/animation/BehaviourTask.h"
#include "runtime/animation/Skeleton.h"
#include "runtime/base/Log.h"
#include "runtime/base/Random.h"
#include "runtime/scene/Time.h"

namespace VeskGame {
namespace {

/// Waits for some seconds.
class VGDelayTimer : public BehaviourTask {
    void Fields(TaskFields& fields) override { fields.Add("duration", duration); }

    TaskStatus OnUpdate() override {
        // The frame's time is added before the test. With a duration of 1 and frames of 0.4 the
        // sums 0.4 and 0.8 keep it running and 1.2 succeeds; a duration of 0 succeeds at the first
        // update.
        passed += Time::Delta();
        if (passed < *duration) {
            return TaskStatus::Running;
        }
        // The excess is dropped too, so the next wait starts from zero.
        passed = 0;
        return TaskStatus::Succeeded;
    }

    void OnReset() override {
        *duration = 0;
        passed = 0;
    }

    Shared<float> duration;
    float passed = 0;
};

/// A task about the shape on its target object, or on the tree's own.
class ShapeTask : public BehaviourTask {
protected:
    void Fields(TaskFields& fields) override { fields.Add("targetObject", targetObject); }
    void OnReset() override { *targetObject = nullptr; }

    // Looks the shape up again only when the target has changed since the last start. A task that
    // overrides this must call it before it uses shapeItem.
    void OnStart() override {
        Object& target = *targetObject ? **targetObject : Owner();
        if (prevObject != &target) {
            prevObject = target;
            shapeItem = target.GetComponent<WidgetShapeItem>();
        }
    }

    Ref<WidgetShapeItem> shapeItem;

private:
    Shared<Ref<Object>> targetObject;
    Ref<Object> prevObject;
};

/// Succeeds while the shape is not at rest.
class VGIsMoving : public ShapeTask {
    TaskStatus OnUpdate() override {
        if (!shapeItem) {
            Log::Warning("WidgetShapeItem is null");
            return TaskStatus::Failed;
        }
        // Failed means "at rest" here, not an error. A shape without a dynamic body counts as at
        // rest too.
        return shapeItem->IsInStatic() ? TaskStatus::Failed : TaskStatus::Succeeded;
    }
};

/// Plays one of several animations of the face, with its voice, to the end. It fails when there is none to play.
class VGPlayAnimation : public ShapeTask {
    void Fields(TaskFields& fields) override {
        ShapeTask::Fields(fields);
        fields.Add("animationNames", animationNames);
        fields.Add("currentAnimation", currentAnimation);
        fields.Add("playCount", playCount);
        fields.Add("resetInfo", resetInfo);
    }

    void OnAwake() override {
        if (animationNames->empty()) {
            Log::Warning("动画设定为空错误！");
            return;
        }
        for (const std::string& name : Split(*animationNames, '-', EmptyPieces::Keep)) {
            // An empty piece is logged but still added, so it can be drawn like the others;
            // OnUpdate then fails for want of a name.
            if (name.empty()) {
                Log::Error("动画名字异常错误！{}", name);
            }
            animations.push_back(name);
        }
    }

    void OnStart() override {
        ShapeTask::OnStart();
        *resetInfo = 0;
        // With nothing to choose from, the name is left empty and no random number is drawn from
        // an empty range.
        const int count = static_cast<int>(animations.size());
        *currentAnimation = count == 0 ? "" : animations[Random::Cosmetic().Below(count)];
        if (!shapeItem) {
            Log::Warning("WidgetShapeItem is null OnStart");
        } else if (shapeItem->Skeleton) {
            // The animation is set before the sound, because PlayMonsterSound asks the skeleton
            // for the name of its animation to choose what to play.
            shapeItem->Skeleton->SetAnimation(*currentAnimation);
            shapeItem->PlayMonsterSound();
        }
    }

    TaskStatus OnUpdate() override {
        if (!shapeItem) {
            Log::Warning("WidgetShapeItem is null OnUpdate");
            return TaskStatus::Failed;
        }
        if (!shapeItem->Skeleton || currentAnimation->empty()) {
            return TaskStatus::Failed;
        }
        // The task also keeps running while the skeleton has no current entry, so only a completed
        // entry ends it with success.
        Skeleton::TrackEntry* entry = shapeItem->Skeleton->Current();
        if (!entry || !entry->isComplete) {
            return TaskStatus::Running;
        }
        // The finished entry is wound back to its beginning. The count goes up once for each
        // completed play, and this task clears it only in OnReset, not at a new start.
        entry->time = 0;
        ++*playCount;
        return TaskStatus::Succeeded;
    }

    void OnReset() override {
        ShapeTask::OnReset();
        animationNames->clear();
        currentAnimation->clear();
        // This list is filled only in OnAwake, so after a reset there is nothing to play until
        // OnAwake has run again.
        animations.clear();
        *playCount = 0;
        *resetInfo = 0;
    }

    /// Separated by "-".
    Shared<std::string> animationNames;
    Shared<std::string> currentAnimation;
    Shared<int> playCount;
    Shared<int> resetInfo;
    std::vector<std::string> animations;
};

}  // namespace

REGISTER_TASK(VGDelayTimer);
REGISTER_TASK(VGIsMoving);
REGISTER_TASK(VGPlayAnimation);

}  // namespace VeskGame
