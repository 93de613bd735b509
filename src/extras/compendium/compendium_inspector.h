#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "services/entities/entity_display_controller.h"

namespace Engine {
class Material;
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class EntityInfoDisplay;
}
class EntitiesAvailableDisplay;
class InterestsDisplay;
class VisitTimeDisplay;

/// The compendium's detail panel: an entry's name and description, its rarity (an animal's) or
/// difficulty (a seed's), when an animal visits and what draws it, and a seed's climates and
/// bonuses. A locked entry shows all but its own picture, as hints.
class CompendiumInspector : public Ostrello::EntityDisplayController {
public:
    static void Describe(Engine::TypeBuilder<CompendiumInspector>& type);

    static constexpr const char* DIFFICULTY_TEXT = "DIFFICULTY";
    static constexpr const char* RARITY_TEXT = "RARITY";

    void Initialize(Ostrello::Entity* shown) override;

    Engine::Ref<Ostrello::Entity> treeEntityType;
    Engine::Ref<Ostrello::Entity> animalEntityType;
    std::vector<Engine::Ref<Ostrello::EntityInfoDisplay>> rarityDisplays;
    Engine::Ref<VisitTimeDisplay> visitTimeDisplay;
    Engine::Ref<InterestsDisplay> interestsDisplay;
    Engine::Ref<EntitiesAvailableDisplay> climateDisplay;
    Engine::Ref<EntitiesAvailableDisplay> bonusesDisplay;
    Engine::Ref<Engine::SceneObject> rarityGroup;
    Engine::Ref<Engine::Text> rarityText;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Engine::Material> lockedMaterial;
};
