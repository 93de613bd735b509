#pragma once

#include <vector>

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class SceneObject;
class Slider;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
class Score;
}  // namespace Ostrello
class TimeUpgrade;

/// The current tree's time charges, one slider each (full ones bright, the one filling grey), a
/// glow while all are full, and a marker while the time upgrade's next level is affordable. A
/// press opens the time upgrade in the upgrade screens.
class TimeChargeDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TimeChargeDisplay>& type);

    void UpdateSlices(float value, int max);
    void OnClick();

    Engine::Ref<Ostrello::Score> energyScore;
    Engine::Color enabledColor = Engine::Color::White;
    Engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Ref<Engine::SceneObject> upgradeableImage;
    std::vector<Engine::Ref<Engine::SceneObject>> highlightObjects;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Ostrello::ContextManager> upgradeContext;
    std::vector<Engine::Ref<Engine::Slider>> fills;
    Engine::Ref<TimeUpgrade> timeUpgrade;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;
};
