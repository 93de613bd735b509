/*
 * Queries physics for nearby colliders and turns the finds into events. Detector::Check fills a
 * reused buffer and a count; EntityDetector::Check runs that query first and then walks the same
 * buffer to report entities, so onDetect is raised before any onEntityDetected.
 */
#include "foundation/gameplay/detector.h"

#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/entity_filter.h"
#include "foundation/entities/identification.h"

namespace Ostrello {

void Detector::Describe(Engine::TypeBuilder<Detector>& type) {
    type.Field("mode", &Detector::mode)
        .Field("layermask", &Detector::layermask)
        .Field("radius", &Detector::radius)
        .Field("maxDetections", &Detector::maxDetections)
        .Method("Check", &Detector::Check);
}

void Detector::OnCreated() {
    // The buffer's size caps how many colliders a query can return. It is fixed here, so changing
    // maxDetections later has no effect; a negative value gives an empty buffer.
    detections_.assign(static_cast<std::size_t>(std::max(maxDetections, 0)), nullptr);
}

void Detector::Check() {
    if (mode != CheckType::OVERLAP_SPHERE) return;
    detectionCount_ =
        Engine::Physics::OverlapSphere(GetTransform().Position(), radius, std::span(detections_), layermask);
    if (detectionCount_ > 0) onDetect_.Raise();
}

void EntityDetector::Describe(Engine::TypeBuilder<EntityDetector>& type) {
    type.Field("filter", &EntityDetector::filter)
        .Field("onEntityDetected", &EntityDetector::onEntityDetected);
}

void EntityDetector::Check() {
    Detector::Check();
    EntityFilter& required = *filter;
    // The count is the limit, not the buffer's size, since later slots may hold colliders from an
    // earlier query.
    for (int i = 0; i < DetectionCount(); ++i) {
        Engine::Collider* collider = Detections()[static_cast<std::size_t>(i)];
        if (!collider) continue;
        auto* identification = collider->GetSceneObject().Root().GetComponent<Identification>();
        if (identification && required.CheckFilter(identification, &GetSceneObject()))
            onEntityDetected.Invoke(identification->entity.Get());
    }
}

}  // namespace Ostrello
