/*
 * Builds one agent's private copy of a behaviour tree and ticks it. `OnStarted` writes the primers
 * and then, if so configured, clones the tree; `OnFrame` processes the clone once `initialized` is
 * set. Cloning is recursive: a node's own `Initialize` receives this machine and can call
 * `InstantiateNode` for its children. `instances_` owns the clones in creation order, while
 * `cloning_` holds the path of originals now being cloned.
 */
#include "animals/behaviour_tree/utility_machine.h"

#include <algorithm>
#include <exception>

#include "animals/behaviour_tree/node_tree.h"
#include "base/log.h"

namespace Ostrello {

void UtilityMachine::Primer::Describe(Engine::TypeBuilder<Primer>& type) {
    type.Field("key", &Primer::key).Field("value", &Primer::value);
}

void UtilityMachine::Describe(Engine::TypeBuilder<UtilityMachine>& type) {
    type.Field("initializeOnStart", &UtilityMachine::initializeOnStart)
        .Field("masterNode", &UtilityMachine::masterNode)
        .Field("primers", &UtilityMachine::primers)
        .Method("Initialize", &UtilityMachine::Initialize);
}

// Defined here because the header only declares `Node`, and destroying the owned nodes needs the
// complete type.
UtilityMachine::UtilityMachine() = default;
UtilityMachine::~UtilityMachine() = default;

void UtilityMachine::Initialize() {
    if (!masterNode) {
        Engine::Log::Error("The AI Utility Machine on {} has no behaviour tree", GetSceneObject().Path());
        return;
    }
    // The old clones go only once the new ones stand, since `masterNode` may be one of them.
    std::vector<std::unique_ptr<Node>> previous = std::move(instances_);
    instances_.clear();
    // A throw inside `InstantiateNode` skips its `pop_back`, so originals left over from a failed
    // attempt are dropped here.
    cloning_.clear();
    try {
        masterNode = static_cast<NodeTree*>(&InstantiateNode(*masterNode));
        initialized = true;
        DestroyAll(previous);
    } catch (const std::exception& error) {
        // The throw came before the assignment, so `masterNode` still refers to the tree that was
        // to be cloned.
        Engine::Log::Error("The behaviour tree {} of {} cannot run: {}",
                           masterNode->ContentPath().empty() ? masterNode->name : masterNode->ContentPath(),
                           GetSceneObject().Path(), error.what());
        // Removes the half-built clones before the earlier set is put back; `initialized` keeps
        // its value, so a tree that was running goes on.
        DestroyAll(instances_);
        instances_ = std::move(previous);
    }
}

Node& UtilityMachine::InstantiateNode(const Node& original) {
    // Looks only at the path above this node: a tree used twice side by side is cloned twice,
    // while A holding B holding A throws at the second A.
    if (std::find(cloning_.begin(), cloning_.end(), &original) != cloning_.end())
        throw BehaviourTreeError((original.ContentPath().empty() ? original.name : original.ContentPath()) +
                                 " contains itself");
    cloning_.push_back(&original);
    instances_.push_back(original.Clone<Node>());
    // Refers to the node itself, not to its slot in the vector, so it stays valid when nested
    // clones make `instances_` grow.
    Node& clone = *instances_.back();
    clone.Initialize(*this);
    cloning_.pop_back();
    return clone;
}

void UtilityMachine::DestroyNode(Node* node) {
    const auto found =
        std::find_if(instances_.begin(), instances_.end(),
                     [node](const std::unique_ptr<Node>& instance) { return instance.get() == node; });
    if (found == instances_.end()) return;
    std::unique_ptr<Node> doomed = std::move(*found);
    instances_.erase(found);
    Engine::Asset::DestroyAsset(std::move(doomed));
}

void UtilityMachine::OnStarted() {
    AIMachine::OnStarted();
    // Primers come before `Initialize`, so nodes can already read these values while they are
    // being started.
    for (const Primer& primer : primers) SetMemoryValue(primer.key, primer.value.Value());
    if (initializeOnStart) Initialize();
}

void UtilityMachine::OnFrame() {
    AIMachine::OnFrame();
    if (initialized) masterNode->Process();
}

void UtilityMachine::OnDestroyed() {
    AIMachine::OnDestroyed();
    initialized = false;
    DestroyAll(instances_);
}

// Empties the list before destroying anything, so a `DestroyNode` call made meanwhile finds
// nothing there. Goes from last to first, because a parent is stored before the children it
// clones.
void UtilityMachine::DestroyAll(std::vector<std::unique_ptr<Node>>& instances) {
    std::vector<std::unique_ptr<Node>> doomed = std::move(instances);
    instances.clear();
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) Engine::Asset::DestroyAsset(std::move(*it));
}

}  // namespace Ostrello
