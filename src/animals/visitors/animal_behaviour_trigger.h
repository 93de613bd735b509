#pragma once

#include <utility>
#include <vector>

#include "engine/object/ref.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/entities/entity.h"

class AnimalController;
class AnimalInteractionData;

namespace Ostrello {
class UtilityMachine;
}

/// Watches for other visitors that the animal reacts to. Once an interval it tells the behaviour
/// tree, through "Interrupted" and "InterruptInteraction", whether one is within `range` and which
/// interaction to play with it.
class AnimalBehaviourTrigger : public Ostrello::FastBehaviour {
public:
    static void Describe(Engine::TypeBuilder<AnimalBehaviourTrigger>& type);

    using EntityInteraction = std::pair<Engine::Ref<Ostrello::Entity>, Engine::Ref<AnimalInteractionData>>;

    float range = 1;
    std::vector<Engine::Ref<AnimalInteractionData>> interactions;
    /// The interaction for each partner kind, the first listed winning; in the order built.
    std::vector<EntityInteraction> entityInteractions;
    float rangeSqr = 0;
    Engine::Ref<Ostrello::UtilityMachine> machine;
    Engine::Ref<AnimalController> animalController;

protected:
    void OnCreated() override;
    void IntervalUpdate() override;
    void OnDrawGuides(Engine::GuideDrawer& guides) override;
};
