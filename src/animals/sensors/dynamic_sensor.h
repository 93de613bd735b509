#pragma once

#include <map>

#include "animals/sensors/sensor.h"
#include "animals/sensors/sensor_object.h"

namespace Ostrello {

class Entity;

/// A sensor that also remembers the last sighting of each entity, and forgets it once it is older
/// than `staleTime`.
class DynamicSensor : public Sensor {
public:
    static void Describe(Engine::TypeBuilder<DynamicSensor>& type);

    std::map<const Entity*, SensorObject>& DynamicDetections() { return dynamicDetections_; }

    float staleTime = 10;  // game seconds

protected:
    void OnCreated() override;
    void OnFrame() override;
    void InterestFound(Identification& interest) override;

private:
    std::map<const Entity*, SensorObject> dynamicDetections_;
};

}  // namespace Ostrello
