#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "foundation/application/updating_behaviour.h"
#include "foundation/gameplay/contact_control.h"
#include "foundation/gameplay/input_source.h"
#include "services/timing/time_keeper.h"

namespace Ostrello::Control {

/// The base of controllers that move a rigid body from an input source and a time keeper, with
/// the contact answers found on the object and below it.
class RigidbodyControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RigidbodyControl>& type);

    Engine::Ref<Engine::Object> inputObject;
    Engine::Ref<Engine::Object> timeObject;
    Engine::Ref<IInput> Input;
    Engine::Ref<ITimeKeeper> TimeKeeper;
    Engine::Ref<Engine::Rigidbody> Rigidbody;
    std::vector<Engine::Ref<IContactControl>> groundedControls;
    bool debug = false;

protected:
    RigidbodyControl() = default;  // a base for controllers only
    void OnCreated() override;
};

/// The base of controllers that move a transform from an input source and a time keeper, in the
/// phase content chooses.
class TransformControl : public UpdatingBehaviour {
public:
    static void Describe(Engine::TypeBuilder<TransformControl>& type);

    bool InputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool enabled) { inputEnabled = enabled; }

    Engine::Ref<Engine::Object> inputObject;
    Engine::Ref<Engine::Object> timeObject;
    Engine::Ref<IInput> Input;
    Engine::Ref<ITimeKeeper> TimeKeeper;

protected:
    void OnCreated() override;

    bool inputEnabled = true;
};

}  // namespace Ostrello::Control
