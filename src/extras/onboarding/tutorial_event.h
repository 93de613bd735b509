#pragma once

#include <string>

#include "engine/object/event.h"
#include "engine/scene/component.h"

namespace Ostrello {

/// A one-shot tutorial moment: `TryPlay` raises `tutorialEvent` while the flag under `prefsKey` is
/// 0, and (with `markAsComplete`) sets the flag, so the moment happens once across runs.
class TutorialEvent : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TutorialEvent>& type);

    /// The flag is not 0.
    bool Completed() const;
    void TryPlay();

    std::string prefsKey = "Tutorial";
    bool markAsComplete = true;
    Engine::Event<> tutorialEvent;
};

}  // namespace Ostrello
