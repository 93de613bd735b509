#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Ostrello {

/// The phase in which an `UpdatingBehaviour` does its work. Stored as its number in content.
enum class UpdateMethod : std::int32_t { Frame = 0, PhysicsStep = 1, LateFrame = 2, None = 3 };

/// A component base whose per-frame work runs in the phase that content chooses.
class UpdatingBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UpdatingBehaviour>& type);

    UpdateMethod updateMethod = UpdateMethod::Frame;

protected:
    virtual void ElectedUpdate() = 0;

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
};

}  // namespace Ostrello
