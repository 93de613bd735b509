#pragma once

#include "engine/scene/component.h"

/// Shows "v" and the game's version on the text beside it.
class VersionNumber : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VersionNumber>& /*type*/) {}

protected:
    void OnEnabled() override;
};
