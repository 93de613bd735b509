/*
 * Gives nodes their set-up, editor window and child cloning. The agent overload of Initialize
 * stores the machine and then runs the node's own Initialize, where composites and decorators call
 * InstantiateChild to clone the level below.
 */
#include "animals/behaviour_tree/node.h"

#include "base/log.h"

namespace Ostrello {

void Node::Describe(Engine::TypeBuilder<Node>& type) {
    type.Field("displayName", &Node::displayName)
        .Field("rect", &Node::rect)
        .Field("lastPosition", &Node::lastPosition)
        .Field("deltaMovement", &Node::deltaMovement);
}

void Node::Initialize(UtilityMachine& agent) {
    state_ = IDLE;
    completeState_ = IDLE;
    // Set before the virtual Initialize, which reaches the agent through machine to clone children
    // and find components.
    machine = agent;
    Initialize();
}

void Node::OnCreate(Engine::Vector2 position, float buffer) {
    isInstance = false;
    rect = Engine::Rect{position.x, position.y, 250, 45 + buffer};
    lastPosition = position;
}

void Node::OnEnabled() {
    if (displayName.empty()) displayName = GetType().name;
    name = displayName;
    // A virtual call: composites and decorators ignore the 0 and pass 20, so their windows are 65
    // high, not 45.
    OnCreate({rect.x, rect.y}, 0);
}

Node& Node::InstantiateChild(const Engine::Ref<Node>& child) {
    const Node* original = child.Get();
    if (!original) throw BehaviourTreeError(displayName + " has an empty child");
    return machine->InstantiateNode(*original);
}

void Node::ReportMissingComponent(const std::string& typeName) const {
    Engine::Log::Error(
        "AI Utility Machine on {} does not contain component of type {}, so {} AI Controller will not work",
        machine->GetSceneObject().name, typeName, GetType().name);
}

}  // namespace Ostrello
