/*
 * Adds a memory of sightings to a sensor. An object that leaves the trigger drops out of the
 * base's detections but stays here until its sighting has aged past `staleTime`.
 */
#include "animals/sensors/dynamic_sensor.h"

#include "engine/scene/transform.h"

namespace Ostrello {

void DynamicSensor::Describe(Engine::TypeBuilder<DynamicSensor>& type) {
    type.Field("staleTime", &DynamicSensor::staleTime);
}

void DynamicSensor::OnCreated() {
    Sensor::OnCreated();
    dynamicDetections_.clear();
}

void DynamicSensor::OnFrame() {
    Sensor::OnFrame();
    std::erase_if(dynamicDetections_,
                  [this](const auto& sighting) { return sighting.second.AliveTime() > staleTime; });
}

void DynamicSensor::InterestFound(Identification& interest) {
    Sensor::InterestFound(interest);
    // Keyed by entity, so a new sighting replaces the old one, position included.
    dynamicDetections_.insert_or_assign(
        interest.Key(), SensorObject(interest, interest.RepresentedObject().GetTransform().Position()));
}

}  // namespace Ostrello
