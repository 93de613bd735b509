/*
 * Scans the sensor's detections on each tick for the nearest acceptable one, stores the result in
 * chosen_ and passes that member's address to the targeting components. Initialize fills the
 * sensor and the component list that Tick reads, so it has to run first.
 */
#include "animals/sensors/targeter.h"

#include <limits>

#include "animals/sensors/global_sensor.h"
#include "engine/scene/transform.h"

namespace Ostrello {

void Targeter::Describe(Engine::TypeBuilder<Targeter>& type) {
    type.Field("findSensorInMemory", &Targeter::findSensorInMemory)
        .Field("sensorKey", &Targeter::sensorKey)
        .Field("globalSensorKey", &Targeter::globalSensorKey)
        .Field("valueKey", &Targeter::valueKey)
        .Field("filter", &Targeter::filter);
}

void Targeter::Initialize() {
    sensor = findSensorInMemory ? machine->GetMemory<Sensor*>(sensorKey, nullptr)
                                : GlobalSensor::GetSensor(globalSensorKey.Get());
    // Clearing first keeps a repeated Initialize from listing the same component twice.
    targeters.clear();
    for (ITargeter* targeter : GetComponentsInChildren<ITargeter>()) targeters.emplace_back(targeter);
}

bool Targeter::IsInteresting(const Identification* interest) {
    if (!interest) return false;
    if (&interest->RepresentedObject() == &machine->GetSceneObject()) return false;
    return !filter || filter->CheckFilter(interest);
}

Identification* Targeter::PriorityTarget() {
    const Engine::Vector3 from = machine->GetTransform().Position();
    Identification* best = nullptr;
    // Starting at infinity lets the first finite distance win, and the strict comparison below
    // keeps the earlier of two equals: with distances 5, 3 and 3, the second detection is chosen.
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<Identification>& detection : sensor->Detections()) {
        Identification* interest = detection.Get();
        if (!interest || !IsInteresting(interest)) continue;
        const float distance = glm::distance(interest->RepresentedObject().GetTransform().Position(), from);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = interest;
        }
    }
    return best;
}

int Targeter::Tick() {
    // Without a sensor there is nothing to choose from.
    Identification* target = sensor ? PriorityTarget() : nullptr;
    // Overwritten in place, so an address handed out on an earlier tick shows the new choice as
    // well.
    chosen_ = target ? Target(target->RepresentedObject().GetTransform()) : Target::Empty();
    for (const Engine::Ref<ITargeter>& targeter : targeters)
        if (targeter) targeter->SetTargetable(&chosen_);
    return target ? SUCCESS : FAIL;
}

}  // namespace Ostrello
