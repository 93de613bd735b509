#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Material;
class Sprite;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class Entity;
class Identification;
}  // namespace Ostrello
class AnimalEntity;

/// Lights the parts of the day an animal visits: icon i of N stands for the time of day
/// (i / N + `TIME_OFFSET`) mod 1, so four icons are morning, midday, evening and night.
class VisitTimeDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<VisitTimeDisplay>& type);
    static constexpr float TIME_OFFSET = 0.25f;

    void Show(AnimalEntity* animal);

    std::vector<Engine::Ref<Engine::UiImage>> timeIcons;
    Engine::Ref<Engine::Material> lockedMaterial;
};

/// What draws an animal, as a row of icons: the least tree level, then the seeds, animals and
/// nutrients it likes.
class InterestsDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InterestsDisplay>& type);

    void Show(AnimalEntity* animal);

    Engine::Ref<Engine::SceneObject> layout;
    std::vector<Engine::Ref<Engine::Sprite>> levelIcons;  // one a tree level, from level 1
    Engine::Ref<Engine::UiImage> iconTemplate;

private:
    void AddIcon(Engine::Sprite* sprite);
    void AddIconOf(Ostrello::Entity* entity);
};

/// A fixed set of icons, one a climate or bonus, each naming its entity; those of the shown list
/// are lit, the others drawn locked.
class EntitiesAvailableDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EntitiesAvailableDisplay>& type);

    void Show(const std::vector<Engine::Ref<Ostrello::Entity>>& entities);

    Engine::Ref<Engine::Material> lockedMaterial;
    std::vector<Engine::Ref<Ostrello::Identification>> icons;
};
