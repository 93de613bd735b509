#pragma once

#include "engine/scene/component.h"

namespace Ostrello {

/// Switches on every direct child of its object whenever it is enabled; grandchildren keep their flags.
class Refresh : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Refresh>& type);

protected:
    void OnEnabled() override;
};

}  // namespace Ostrello
