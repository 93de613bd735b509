#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "services/timing/time_keeper.h"

namespace Ostrello {

/// Imposes `scale` on its keeper from its enabling for `controlTime` seconds of real time. All
/// controls of the run form one stack ordered by `weight`; only the top one's scale is in force, and
/// when a control leaves, the next one takes over.
class TimeScaleControl : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeScaleControl>& type);

    void Apply();
    /// Leaves the stack; the top applies its scale, and this control's keeper gets the scale of its
    /// own highest remaining control, or 1.
    void Remove();

    /// The run's active controls, lowest weight first.
    static std::vector<Engine::Ref<TimeScaleControl>>& timeControls();

    Engine::Ref<Engine::Object> timeObject;
    int weight = 0;
    float scale = 1;
    float controlTime = 1;  // seconds of real time
    Engine::Ref<ITimeKeeper> time;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ResolveKeeper();
    Engine::Routine RemoveAfter(float seconds);
};

}  // namespace Ostrello
