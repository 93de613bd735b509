/*
 * Turns resting on a node into a choice: a trigger contact records the target, and later frames
 * move this object towards it and count the time. After the delay the target's entity goes into
 * the display context, and `SelectCurrent` hands that value to the selection context. `Resolve`
 * has to fill both contexts before either is used.
 */
#include "foundation/contexts/node_selector.h"

#include <algorithm>

#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/extensions/interface_extensions.h"

namespace Ostrello {

void NodeSelector::Describe(Engine::TypeBuilder<NodeSelector>& type) {
    type.Field("displayContextObject", &NodeSelector::displayContextObject)
        .Field("selectionContextObject", &NodeSelector::selectionContextObject)
        .Field("snapSpeed", &NodeSelector::snapSpeed)
        .Field("contextDelay", &NodeSelector::contextDelay)
        .Field("nodeTag", &NodeSelector::nodeTag)
        .Method("SelectCurrent", &NodeSelector::SelectCurrent);
}

void NodeSelector::Resolve() {
    displayContext_ = ExtensionMethods::Validate<IContextManager>(displayContextObject, displayContextObject);
    selectionContext_ =
        ExtensionMethods::Validate<IContextManager>(selectionContextObject, selectionContextObject);
}

void NodeSelector::OnCreated() { Resolve(); }

void NodeSelector::SelectCurrent() {
    IContextManager& display = *displayContext_;
    const std::any current = display.Context();
    selectionContext_->Set(current);
}

void NodeSelector::OnTriggerEnter(Engine::Collider& other) {
    Engine::SceneObject& object = other.GetSceneObject();
    if (object.tag != nodeTag) return;
    if (auto* node = object.GetComponent<Identification>()) targetingNode_ = node;
}

void NodeSelector::OnFrame() {
    if (Engine::Input::GetMouseButton(0)) {
        // A held button restarts the rest time and also skips the snapping for this frame.
        timer = 0;
        return;
    }
    const float frame = Engine::Time::DeltaTime();
    Identification* target = targetingNode_.Get();
    if (target) {
        Engine::Transform& own = GetTransform();
        const Engine::Vector3 towards = target->GetTransform().Position();
        // The clamp keeps a long frame from overshooting: at speed 5, a frame of 0.02 s covers 0.1
        // of the remaining distance, and one of 0.2 s or more lands on the node.
        own.SetPosition(glm::mix(own.Position(), towards, std::clamp(frame * snapSpeed, 0.0f, 1.0f)));
    }
    // A node that is gone is nothing to select.
    if (!target || currentNode_.Get() == target) return;
    timer += frame;
    if (timer <= contextDelay) return;
    // Remembering the node makes later frames return early, so resting on does not fill the
    // context again.
    currentNode_ = target;
    IContextManager& display = *displayContext_;
    display.Set(Boxed::Object(target->entity.Get()));
}

}  // namespace Ostrello
