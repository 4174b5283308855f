/*
 * Loads a behaviour file once per name, builds a separate set of tasks from it for each component,
 * and ticks the root until it stops returning Running. The parsed file is shared and constant;
 * tasks and variables are not.
 */
#include "runtime/animation/BehaviourTree.h"

#include "runtime/base/AppLocal.h"

namespace VeskGame {
namespace {

struct LoadedBehaviours {
    std::map<std::string, std::shared_ptr<const DataNode>> byName;
};

std::shared_ptr<const DataNode> LoadBehaviour(const std::string& name) {
    // If loading throws, the entry stays null, so the next call tries the file again.
    auto& file = AppLocal<LoadedBehaviours>().byName[name];
    if (!file) {
        file = std::make_shared<DataNode>(DataNode::Load(Files::AssetFolder() / "behaviours" / (name + ".yaml")));
    }
    return file;
}

}  // namespace

REGISTER_COMPONENT(BehaviourTree);

void BehaviourTree::Fields(FieldList& fields) {
    fields.OnRead("behaviour", [this](const DataNode& node) { SetTree(LoadBehaviour(node.AsText())); });
    fields.Keep(file);
}

void BehaviourTree::OnCreate() {
    // A clone has the file, and makes tasks of its own from it.
    if (file && !root) {
        SetTree(file);
    }
}

void BehaviourTree::OnBegin() {
    if (root) {
        root->Awake();
    }
}

void BehaviourTree::OnTick() {
    if (root && status == TaskStatus::Running) {
        status = root->Tick();
    }
}

void BehaviourTree::SetTree(std::shared_ptr<const DataNode> newFile) {
    file = std::move(newFile);
    file->AllowOnly({"variables", "root"});
    // Needed only while reading: afterwards the tasks' own Shared fields keep the values alive.
    TaskVariables variables(file->Find("variables"), Owner());
    root = BehaviourTask::Read((*file)["root"], variables);
}

}  // namespace VeskGame
