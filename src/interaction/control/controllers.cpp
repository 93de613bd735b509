/*
 * Resolves the objects assigned to a controller into the interfaces it works with, once at
 * creation, so that derived controllers can use the stored references.
 */
#include "interaction/control/controllers.h"

#include "foundation/extensions/interface_extensions.h"

namespace Ostrello::Control {

void RigidbodyControl::Describe(Engine::TypeBuilder<RigidbodyControl>& type) {
    type.Field("inputObject", &RigidbodyControl::inputObject);
    type.Field("timeObject", &RigidbodyControl::timeObject);
    type.Field("debug", &RigidbodyControl::debug);
}

// A derived class that overrides this must call it, or the input, time, body and contact
// references stay unset. Inactive children are searched too, but contact controls added later are
// not picked up.
void RigidbodyControl::OnCreated() {
    Input = ExtensionMethods::Validate<IInput>(inputObject);
    TimeKeeper = ExtensionMethods::Validate<ITimeKeeper>(timeObject);
    Rigidbody = GetComponent<Engine::Rigidbody>();
    std::vector<IContactControl*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    groundedControls.assign(found.begin(), found.end());
}

void TransformControl::Describe(Engine::TypeBuilder<TransformControl>& type) {
    type.Field("inputObject", &TransformControl::inputObject);
    type.Field("timeObject", &TransformControl::timeObject);
    // This class only stores the flag; turning it off leaves Input assigned.
    type.Property("InputEnabled", &TransformControl::InputEnabled, &TransformControl::SetInputEnabled);
}

void TransformControl::OnCreated() {
    Input = ExtensionMethods::Validate<IInput>(inputObject);
    TimeKeeper = ExtensionMethods::Validate<ITimeKeeper>(timeObject);
}

}  // namespace Ostrello::Control
