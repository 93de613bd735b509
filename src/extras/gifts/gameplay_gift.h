#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Animation;
class ParticleSystem;
}  // namespace Engine
namespace Ostrello {
class Entity;
class Score;
}  // namespace Ostrello
class EnergyEffect;

/// A gift beside the tree: it appears with its animation and, tapped, pays the energy of its kind
/// (the data row "Energy") once, with a pop-up and an effect, then goes after `hideTime`.
class GameplayGift : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<GameplayGift>& type);

    /// Appears, unless it is already there.
    void Show();
    void Hide();
    /// Pays out, once a showing.
    void Open();

    Engine::Ref<Ostrello::Entity> data;
    Engine::Ref<EnergyEffect> energyEffectTemplate;
    Engine::Ref<Engine::ParticleSystem> effect;
    Engine::Ref<Engine::SceneObject> renderObject;
    Engine::Ref<Ostrello::Score> energyScore;
    float hideTime = 2;  // seconds from opening
    Engine::Ref<Engine::Animation> animator;
    bool opened = false;

protected:
    void OnCreated() override;

private:
    void ShowEnergyEffect(int points);
};
