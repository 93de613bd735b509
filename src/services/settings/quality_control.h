#pragma once

#include <string_view>

#include "engine/object/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Ostrello {

/// The engine's quality level, remembered across runs: applied at creation, and changed one frame
/// after `onPreApply`, so that listeners can prepare for the change.
class QualityControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QualityControl>& type);

    static constexpr std::string_view QUALITY_KEY = "Quality";

    /// Stores `desiredValue` and moves the engine to it a frame later; nothing while this object is
    /// switched off.
    void ApplyDesiredValue();
    /// Takes the level truncated toward zero, applying nothing.
    void SetDesiredValue(float level);
    void ToggleLowQuality(bool enabled);
    void ToggleHighQuality(bool enabled);

    int desiredValue = 0;
    Engine::Event<> onPreApply;

protected:
    void OnCreated() override;

private:
    Engine::Routine ApplyAfterAFrame();
    /// Sets the engine's level; a level the engine does not have is reported and changes nothing.
    void SetQualityLevel(int level) const;
    static int HighestLevel();
};

}  // namespace Ostrello
