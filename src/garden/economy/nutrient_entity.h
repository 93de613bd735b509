#pragma once

#include "engine/object/ref.h"
#include "engine/scene/scene_object.h"
#include "foundation/entities/entity.h"

/// One of the four nutrients a player taps. The asset is the kind; each tree keeps its own copy,
/// whose `Count` is that tree's taps of it.
class NutrientEntity : public Ostrello::Entity {
public:
    static void Describe(Engine::TypeBuilder<NutrientEntity>& type);

    int Count() const { return count_; }
    void SetCount(int count) { count_ = count; }
    /// Places a copy of `effectTemplate` as a scene root, where the template itself stands.
    void CreateEffect();
    /// Adds taps to the hub's current tree without running its upgrades: the count rises and the
    /// effect shows.
    void PunchNutrient(int amount);

    Engine::Ref<Engine::SceneObject> effectTemplate;

private:
    int count_ = 0;
};

/// An amount of one nutrient: what an upgrade's run takes or yields at level 1.
struct NutrientTally {
    static void Describe(Engine::TypeBuilder<NutrientTally>& type);

    int amount = 1;
    Engine::Ref<NutrientEntity> nutrient;
};

/// One nutrient a tree takes, and what its root upgrade costs on that tree.
struct NutrientEntityStarter {
    static void Describe(Engine::TypeBuilder<NutrientEntityStarter>& type);

    Engine::Ref<NutrientEntity> nutrient;
    int startEnergyCost = 100;
};
