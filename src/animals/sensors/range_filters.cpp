/*
 * Decides by distance whether a sensing object smells or hears an interest. Smell takes its range
 * from the interest's entity data and shifts the measurement by the wind; sound takes it from the
 * interest's sphere collider.
 */
#include "animals/sensors/range_filters.h"

#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"

namespace Ostrello {
namespace {
Engine::Vector3 PositionOf(const Engine::SceneObject& object) { return object.GetTransform().Position(); }
}  // namespace

void SmellFilter::Describe(Engine::TypeBuilder<SmellFilter>& type) {
    type.Field("rangeKey", &SmellFilter::rangeKey).Field("wind", &SmellFilter::wind);
}

bool SmellFilter::CheckFilter(const Identification* interest, const Engine::SceneObject* self) {
    if (!interest || !self) return false;
    Entity* entity = interest->Key();
    // Without an entity or an entry the range is 0, which passes an offset of exactly zero and
    // nothing else.
    const float range = entity ? entity->GetData<float>(rangeKey, 0.0f) : 0.0f;
    // With the sensing object at the origin and wind (0, 0, 1), an interest at z = 3 measures 2,
    // and one at z = -3 measures 4.
    const Engine::Vector3 offset = PositionOf(interest->RepresentedObject()) - PositionOf(*self) - wind;
    return glm::length(offset) <= range;
}

void SoundFilter::Describe(Engine::TypeBuilder<SoundFilter>& type) {
    type.Field("rangeKey", &SoundFilter::rangeKey);
}

bool SoundFilter::CheckFilter(const Identification* interest, const Engine::SceneObject* self) {
    if (!interest || !self) return false;
    const auto* sphere = interest->RepresentedObject().GetComponent<Engine::SphereCollider>();
    if (!sphere) return false;
    return glm::distance(PositionOf(interest->RepresentedObject()), PositionOf(*self)) <= sphere->Radius();
}

}  // namespace Ostrello
