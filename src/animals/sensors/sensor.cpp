/*
 * Turns trigger events into a list of detected objects. An entering collider's object must carry
 * an `Identification` and pass `IsInteresting` before `InterestFound` records it; leaving takes it
 * off again. The filters used in that test are rebuilt from the authored objects on creation and
 * whenever settings change.
 */
#include "animals/sensors/sensor.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "foundation/extensions/interface_extensions.h"
#include "foundation/extensions/physics_extensions.h"

namespace Ostrello {

void Sensor::Describe(Engine::TypeBuilder<Sensor>& type) {
    type.Field("debug", &Sensor::debug)
        .Field("maxInterests", &Sensor::maxInterests)
        .Field("interestFilterObjects", &Sensor::interestFilterObjects)
        .Field("layerMask", &Sensor::layerMask)
        .Field("tagMask", &Sensor::tagMask)
        .Property("DetectionCount", &Sensor::DetectionCount, &Sensor::SetDetectionCount);
}

bool Sensor::IsInteresting(const Identification& interest) const {
    const Engine::SceneObject& object = interest.RepresentedObject();
    if (!ExtensionMethods::ContainsLayer(layerMask, object.layer)) return false;
    if (!tagMask.empty() && object.tag != tagMask) return false;
    for (const Engine::Ref<IFilter>& filter : interestFilters) {
        // An object that is no filter has already been reported, and is passed over.
        if (filter && !filter->CheckFilter(&interest, &GetSceneObject())) return false;
    }
    return true;
}

void Sensor::SetInterestFilters(std::vector<IFilter*> filters) {
    // Replaces the whole set, and the next settings change replaces it again with the authored
    // filters.
    interestFilters.assign(filters.begin(), filters.end());
}

void Sensor::OnCreated() {
    Component::OnCreated();
    detections_.clear();
    // A negative `maxInterests` is raised to 0 first, as the cast would otherwise turn it into an
    // enormous size.
    detections_.reserve(static_cast<std::size_t>(std::max(0, maxInterests)));
    OnSettingsChanged();
}

void Sensor::OnSettingsChanged() {
    Component::OnSettingsChanged();
    SetInterestFilters(ExtensionMethods::Validate<IFilter>(interestFilterObjects));
}

void Sensor::OnTriggerEnter(Engine::Collider& other) {
    Identification* interest = other.GetSceneObject().GetComponent<Identification>();
    if (interest && IsInteresting(*interest)) InterestFound(*interest);
}

void Sensor::OnTriggerExit(Engine::Collider& other) {
    Identification* interest = other.GetSceneObject().GetComponent<Identification>();
    if (!interest) return;
    // Leaving is not tested against the filters, so an object whose tag or layer changed inside
    // the volume is still removed. One entry goes per exit, the oldest first.
    const auto found = std::find(detections_.begin(), detections_.end(), interest);
    if (found != detections_.end()) detections_.erase(found);
}

// Subclasses extend this to react to a find; an override that does not call it leaves
// `detections_` without the object.
void Sensor::InterestFound(Identification& interest) { detections_.emplace_back(&interest); }

}  // namespace Ostrello
