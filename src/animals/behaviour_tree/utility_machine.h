#pragma once

#include <memory>
#include <string>
#include <vector>

#include "animals/memory/ai_machine.h"
#include "foundation/values/dynamic_value.h"

namespace Ostrello {

class Node;
class NodeTree;

/// The agent's behaviour-tree runner: it primes the agent's memory, clones the whole tree for this
/// agent and ticks the clone every frame. It owns every clone it makes, sub-trees included.
class UtilityMachine : public AIMachine {
public:
    /// A memory value written before the tree first runs.
    struct Primer {
        static void Describe(Engine::TypeBuilder<Primer>& type);

        std::string key;
        DynamicValue value;
    };

    static void Describe(Engine::TypeBuilder<UtilityMachine>& type);

    UtilityMachine();
    ~UtilityMachine() override;

    NodeTree* MasterNode() const { return masterNode.Get(); }
    const std::vector<Primer>& Primers() const { return primers; }
    /// Replaces `masterNode` by this agent's clone of it and starts it. A tree that cannot run is
    /// logged as a content error, and the machine stays as it was.
    void Initialize();

    /// A clone of `original` for this agent, owned by it and started. Throws
    /// `BehaviourTreeError` when `original` is already being cloned above, that is, when the tree
    /// contains itself.
    Node& InstantiateNode(const Node& original);
    /// Destroys one of this agent's clones at once; nothing for any other node.
    void DestroyNode(Node* node);

    bool initializeOnStart = true;
    Engine::Ref<NodeTree> masterNode;
    std::vector<Primer> primers;
    bool initialized = false;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static void DestroyAll(std::vector<std::unique_ptr<Node>>& instances);

    std::vector<std::unique_ptr<Node>> instances_;
    std::vector<const Node*> cloning_;  // the originals being cloned, from the root down
};

}  // namespace Ostrello
