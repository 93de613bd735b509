/*
 * Stamps a sighting with the game clock when it is made and again on refresh, so its age is the
 * current time minus that stamp.
 */
#include "animals/sensors/sensor_object.h"

#include "engine/scene/time.h"

namespace Ostrello {
namespace {
float Now() { return static_cast<float>(Engine::Time::GameTime()); }
}  // namespace

SensorObject::SensorObject(Identification& seen, Engine::Vector3 at)
    : position(at), creationTime(Now()), associatedObject(&seen) {}

float SensorObject::AliveTime() const { return Now() - creationTime; }

void SensorObject::Refresh(Engine::Vector3 at) {
    position = at;
    creationTime = Now();
}

}  // namespace Ostrello
