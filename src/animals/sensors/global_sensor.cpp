/*
 * Keeps one table of sensors by key and answers queries through it. A sensor enters the table when
 * it is created and leaves it when it is destroyed; the static lookups go through `GetSensor`,
 * which treats an entry whose sensor is gone as absent.
 */
#include "animals/sensors/global_sensor.h"

#include <limits>

#include "base/log.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Ostrello {
namespace {

// Held by the world through `RunStatic` instead of in a global variable, so the table belongs to
// the current run.
struct Registry {
    std::map<const Key*, Engine::Ref<GlobalSensor>> sensors;
};

std::string KeyName(Key* key) { return key ? key->Name() : std::string("None"); }

}  // namespace

void GlobalSensor::Describe(Engine::TypeBuilder<GlobalSensor>& type) {
    type.Field("key", &GlobalSensor::key);
}

std::map<const Key*, Engine::Ref<GlobalSensor>>& GlobalSensor::Sensors() {
    return Engine::World::Current().RunStatic<Registry>().sensors;
}

Sensor* GlobalSensor::GetSensor(Key* sensorKey) {
    const auto found = Sensors().find(sensorKey);
    if (found != Sensors().end() && found->second) return found->second.Get();
    Engine::Log::Error("{} is not a key for any Global Sensors", KeyName(sensorKey));
    return nullptr;
}

Identification* GlobalSensor::GetClosestInterest(Key* sensorKey, Engine::Vector3 position) {
    Sensor* sensor = GetSensor(sensorKey);
    if (!sensor) return nullptr;
    Identification* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Identification>& detection : sensor->Detections()) {
        Identification* interest = detection.Get();
        if (!interest) continue;
        const float distance =
            glm::distance(interest->RepresentedObject().GetTransform().Position(), position);
        // Starting from infinity, the first detection at a finite distance is taken, and the
        // strict test keeps it among equals: distances 4, 2 and 2 give the second.
        if (distance < best) {
            best = distance;
            closest = interest;
        }
    }
    return closest;
}

void GlobalSensor::OnCreated() {
    Sensor::OnCreated();
    auto& sensors = Sensors();
    // A sensor without a key is filed under null like under any other key, so only one such sensor
    // can be registered.
    if (const auto found = sensors.find(key.Get()); found != sensors.end() && found->second) {
        Engine::Log::Error("{} already has a Global Sensor under {}; {} is not registered",
                           found->second->GetSceneObject().Path(), KeyName(key.Get()),
                           GetSceneObject().Path());
        return;
    }
    sensors[key.Get()] = this;
}

void GlobalSensor::OnDestroyed() {
    Sensor::OnDestroyed();
    // A sensor that was refused leaves the registered one in place.
    auto& sensors = Sensors();
    // The entry is sought under the key held now, so `key` has to stay the same while the sensor
    // is registered.
    if (const auto found = sensors.find(key.Get()); found != sensors.end() && found->second.Get() == this)
        sensors.erase(found);
}

}  // namespace Ostrello
