#pragma once

#include <memory>

#include "runtime/animation/BehaviourTask.h"
#include "runtime/scene/Component.h"

namespace VeskGame {

/// Runs the tree of a file of content/behaviours on its object, one step a frame, until the root task ends.
class BehaviourTree : public Component {
public:
    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnBegin() override;
    void OnTick() override;

    /// Takes the tree from `{variables: {name: value}, root: task}`, before it begins. Throws `DataError`.
    void SetTree(std::shared_ptr<const DataNode> newFile);
    TaskStatus Status() const { return status; }

private:
    std::shared_ptr<const DataNode> file;
    std::unique_ptr<BehaviourTask> root;
    TaskStatus status = TaskStatus::Running;
};

}  // namespace VeskGame
