#pragma once

#include <map>

#include "animals/sensors/sensor.h"
#include "base/maths.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// A sensor registered under a key for the whole run, so that any agent can ask it what it senses.
/// One live sensor per key.
class GlobalSensor : public Sensor {
public:
    static void Describe(Engine::TypeBuilder<GlobalSensor>& type);

    Key* SensorKey() const { return key.Get(); }

    /// The sensor under `sensorKey`; none, with an error, when there is none.
    static Sensor* GetSensor(Key* sensorKey);
    /// That sensor's detection nearest to `position` (the first of equals), passing over those
    /// whose objects are gone; none without one.
    static Identification* GetClosestInterest(Key* sensorKey, Engine::Vector3 position);

    Engine::Ref<Key> key;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static std::map<const Key*, Engine::Ref<GlobalSensor>>& Sensors();
};

}  // namespace Ostrello
