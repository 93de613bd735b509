#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Ostrello {

/// Keeps a listener of links into the game registered from its first frame on.
class FirebaseDynamicLinkListener : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FirebaseDynamicLinkListener>& type);

    /// Links lead nowhere in this game yet.
    void OnDynamicLink(const std::string& link);

protected:
    void OnStarted() override;
};

}  // namespace Ostrello
