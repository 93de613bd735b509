#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/gameplay/contact_control.h"

namespace Ostrello::Control {

/// One contact answer made of several contact check points.
class GroundedControl : public Engine::Component, public IContactControl {
public:
    static void Describe(Engine::TypeBuilder<GroundedControl>& type);

    /// Whether any check point touches (false with none).
    bool Contacting() const override;
    /// Whether every check point touches (true with none).
    bool ContactedAll() const;
    /// The first check point's; zero and none without check points.
    Engine::Vector3 ContactPoint() const override;
    Engine::Collider* Contact() const override;

    std::vector<Engine::Ref<Engine::Object>> contactObjects;

protected:
    void OnCreated() override;

    std::vector<Engine::Ref<IContactControl>> checkPoints;
};

}  // namespace Ostrello::Control
