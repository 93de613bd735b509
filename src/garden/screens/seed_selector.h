#pragma once

#include <vector>

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Material;
class SceneObject;
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
class GlobalEvent;
}  // namespace Ostrello
class TreeData;

/// One seed of the picker: pressable while the seed is unlocked, and coloured as chosen while the
/// seed context holds it.
class SeedSelectorButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SeedSelectorButton>& type);

    void Initialize(TreeData* shown);
    /// Chooses this button's seed.
    void SelectSeed();
    /// Swaps the two colours between the backing and the header as the choice comes and goes.
    void OnSeedContextChange();

    Engine::Ref<Ostrello::ContextManager> seedContext;
    Engine::Ref<TreeData> seed;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Engine::UiImage> backing;
    Engine::Ref<Engine::Text> header;
    Engine::Color defaultColor = Engine::Color::White;
    Engine::Color selectedColor = Engine::Color::White;
    Engine::Ref<Engine::Material> lockedMaterial;  // on the icon of a locked seed

protected:
    void OnCreated() override;
    /// A seed unlocked meanwhile becomes pressable, and shows as open.
    void OnEnabled() override;

private:
    /// The header, the icon and the press as the seed's lock says.
    void ShowLock();
};

/// The seed picker of an empty plot: a button for every seed, the chosen seed's description, and
/// the planting of it.
class SeedSelector : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SeedSelector>& type);

    /// A button for every loaded seed, in the order of their names.
    void Initialize();
    void OnSeedContextChange();
    /// Plants the chosen seed on the selected plot, then announces the game's start.
    void PlantSelected();

    Engine::Ref<SeedSelectorButton> seedButtonTemplate;
    Engine::Ref<Engine::SceneObject> container;
    Engine::Ref<Ostrello::ContextManager> seedContext;
    Engine::Ref<Ostrello::ContextManager> levelContext;
    Engine::Ref<Ostrello::GlobalEvent> startGameEvent;
    Engine::Ref<Engine::Text> description;
    std::vector<Engine::Ref<TreeData>> seeds;

protected:
    void OnCreated() override;
};
