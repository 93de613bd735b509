#pragma once

#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/contexts/context_holder.h"

namespace Ostrello {

class Identification;

/// Snaps towards the node a picker rests on (a tagged identification entering its trigger) and,
/// once it has rested there for `contextDelay` with the pointer up, puts the node's entity into
/// the display context.
class NodeSelector : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<NodeSelector>& type);

    /// The selection context takes the display context's current value.
    void SelectCurrent();
    Identification* CurrentNode() const { return currentNode_.Get(); }
    void SetCurrentNode(Identification* node) { currentNode_ = node; }
    Identification* TargetingNode() const { return targetingNode_.Get(); }

    Engine::Ref<Engine::Object> displayContextObject;
    Engine::Ref<Engine::Object> selectionContextObject;
    float snapSpeed = 5;
    float contextDelay = 1;  // seconds
    std::string nodeTag = "Node";
    float timer = 0;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnSettingsChanged() override { Resolve(); }

private:
    void Resolve();

    Engine::Ref<Identification> currentNode_;
    Engine::Ref<Identification> targetingNode_;
    Engine::Ref<IContextManager> displayContext_;
    Engine::Ref<IContextManager> selectionContext_;
};

}  // namespace Ostrello
