#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/application/singleton.h"
#include "foundation/entities/entity.h"

class AnimalController;
class AnimalEntity;

/// A place where some animals may hide: a bush, a log, a burrow.
class HideSpot : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HideSpot>& type);

    /// Whether an animal of `species` may use the spot: it is one of `animals` or of their kinds.
    bool Accepts(AnimalEntity& species) const;

    bool Occupied = false;
    std::vector<Engine::Ref<Ostrello::Entity>> animals;
    bool allowMultiple = true;
    bool shouldHide = true;
    bool aboveGround = false;
};

/// Lists the hide spots on its object and its active descendants at its first frame, and finds a
/// free one for an animal.
class HideSpotManager : public Ostrello::Singleton<HideSpotManager> {
public:
    /// Empty before the manager's first frame.
    const std::vector<Engine::Ref<HideSpot>>& HideSpots() const { return hideSpots_; }

    /// The spots, in order, that accept the species and are free (or shared).
    std::vector<HideSpot*> FindAvailableHideSpotsForAnimal(AnimalEntity* animalEntity) const;
    /// One of them, chosen uniformly; none without one.
    HideSpot* FindRandomHideSpotForAnimal(AnimalController& animal) const;
    /// The nearest of them; the first of equals.
    HideSpot* FindNearestHideSpotForAnimal(AnimalController& animal) const;

protected:
    void OnStarted() override;

private:
    std::vector<Engine::Ref<HideSpot>> hideSpots_;
};
