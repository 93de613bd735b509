#pragma once

#include "engine/scene/component.h"

/// Makes the position constraint beside it follow the application's own object, which outlives
/// scene loads.
class AbsoluteConstraint : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbsoluteConstraint>& /*type*/) {}

protected:
    void OnCreated() override;
};
