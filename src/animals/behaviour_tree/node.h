#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "base/maths.h"
#include "base/rect.h"
#include "engine/content/asset.h"
#include "engine/object/ref.h"

namespace Ostrello {

class UtilityMachine;

/// A behaviour tree that cannot run as authored: an empty child, a tree that contains itself, a
/// composite without children, a setting out of range.
class BehaviourTreeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A node of a behaviour tree. Trees are authored once as data assets and never run themselves:
/// each agent's `UtilityMachine` clones the whole tree and ticks its own copy. Nodes talk to each
/// other only through their results and the agent's memory.
class Node : public Engine::Asset {
public:
    static constexpr int IDLE = 0;
    static constexpr int FAIL = 1;
    static constexpr int SUCCESS = 2;
    static constexpr int RUNNING = 3;

    /// When a repeater stops.
    enum class ExitCondition { NONE = 0, FAIL = 1, SUCCESS = 2 };

    static void Describe(Engine::TypeBuilder<Node>& type);

    /// One tick: a node ticked after `IDLE` is begun first. A node that has finished is ticked again
    /// with its old progress until a parent resets it. (Inline: every tick of every agent goes
    /// through it, once for each level of the tree.)
    int Process() {
        if (state_ == IDLE) {
            isInstance = true;
            Begin();
        }
        const int result = Tick();
        state_ = result;
        completeState_ = result;
        return result;
    }
    /// Starts this clone in `agent`'s tree: idle, owned by the agent, then its own set-up.
    void Initialize(UtilityMachine& agent);

    int State() const { return state_; }
    void SetState(int state) { state_ = state; }
    /// The result of the last tick; `Reset` leaves it.
    int CompleteState() const { return completeState_; }
    void SetCompleteState(int state) { completeState_ = state; }
    Engine::Rect WindowRect() const { return rect; }
    void SetWindowRect(Engine::Rect window) { rect = window; }

    /// How much the node wants to run, for heuristic choice.
    virtual int Heuristic() { return 0; }
    virtual void Reset() { state_ = IDLE; }
    /// Places the node's window in the tree editor.
    virtual void OnCreate(Engine::Vector2 position, float buffer);
    /// Editor links to and from a child.
    virtual void Connect(Node* /*other*/) {}
    virtual void Disconnect(Node* /*other*/) {}
    /// Appends this node and the nodes below it that are not listed yet.
    virtual void AddNodes(std::vector<Engine::Ref<Node>>& nodes) = 0;
    /// Told that `node` was deleted from the tree.
    virtual void OnNodeDeleted(Node* /*node*/) {}
    virtual int Tick() = 0;
    /// The node's set-up after it has been cloned for an agent.
    virtual void Initialize() = 0;
    virtual void Begin() {}

    std::string displayName;
    Engine::Rect rect;  // the window in the tree editor; its top edge orders a composite's children
    Engine::Vector2 lastPosition{0, 0};
    Engine::Vector2 deltaMovement{0, 0};
    Engine::Ref<UtilityMachine> machine;
    bool isInstance = false;

protected:
    void OnEnabled() override;

    /// A clone of `child` for this node's agent, started in its tree. Throws `BehaviourTreeError`
    /// for an empty child and for one that contains itself.
    Node& InstantiateChild(const Engine::Ref<Node>& child);

    /// The component T of the agent; logs when the agent has none.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren() const;

    /// "AI Utility Machine on <agent> does not contain component of type <type>, so ..."
    void ReportMissingComponent(const std::string& typeName) const;
    template <class T>
    static std::string TypeName();

private:
    int state_ = IDLE;
    int completeState_ = IDLE;
};

}  // namespace Ostrello

#include "animals/behaviour_tree/utility_machine.h"

namespace Ostrello {

template <class T>
std::string Node::TypeName() {
    if (const Engine::TypeInfo* info = Engine::TypeRegistry::Find(typeid(T))) return info->name;
    return Engine::Detail::Demangle(typeid(T).name());
}

template <class T>
T* Node::GetComponent() const {
    T* found = machine->GetSceneObject().template GetComponent<T>();
    if (!found) ReportMissingComponent(TypeName<T>());
    return found;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    machine->GetSceneObject().GetComponents(found);
    if (found.empty()) ReportMissingComponent(TypeName<T>());
    return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren() const {
    std::vector<T*> found;
    machine->GetSceneObject().GetComponentsInChildren(found);
    if (found.empty()) ReportMissingComponent(TypeName<T>());
    return found;
}

}  // namespace Ostrello
