#pragma once

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "garden/screens/level_listener.h"

namespace Engine {
class SceneObject;
class Slider;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class Score;
}  // namespace Ostrello

/// The level badge of the played tree: its level's icon, a bar toward the next level's price, and
/// a glow once the energy pays for it.
class TreeLevelDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TreeLevelDisplay>& type);

    /// The bar and the glow from the energy; nothing at the last level.
    void CheckEnergy();
    /// The icon of the tree's level; the bar shows while there is a next level.
    void UpdateLevel();

    Engine::Ref<Ostrello::Score> energyScore;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Engine::UiImage> background;
    Engine::Ref<Engine::Slider> progress;  // from 0 to 1
    Engine::Ref<Engine::SceneObject> highlight;
    Engine::Color unavailableColor = Engine::Color::White;
    Engine::Color availableColor = Engine::Color::White;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    LevelListener level_;
};
