#pragma once

#include <string>
#include <vector>

#include "animals/behaviour_tree/leaf_node.h"
#include "animals/sensors/sensor.h"
#include "foundation/entities/entity_filter.h"
#include "foundation/gameplay/movement.h"
#include "foundation/gameplay/target.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// Picks the nearest interesting detection of a sensor and hands it, as a followed target, to
/// every targeting component of the agent; with none, it hands them the empty target and fails.
class Targeter : public LeafNode {
public:
    static void Describe(Engine::TypeBuilder<Targeter>& type);

    /// Takes the sensor from memory under `sensorKey`, or the global sensor of `globalSensorKey`,
    /// and the agent's targeting components.
    void Initialize() override;
    int Tick() override;
    /// A live object, not the agent's own, that `filter` (when set) accepts.
    virtual bool IsInteresting(const Identification* interest);

    bool findSensorInMemory = true;
    std::string sensorKey;
    Engine::Ref<Key> globalSensorKey;
    Engine::Ref<Key> valueKey;  // authored; not consulted
    Engine::Ref<EntityFilter> filter;
    std::vector<Engine::Ref<ITargeter>> targeters;
    Engine::Ref<Sensor> sensor;

private:
    /// The nearest interesting detection; destroyed detections are passed over.
    Identification* PriorityTarget();

    Target chosen_;  // what the targeters are handed, kept here since they hold it by address
};

}  // namespace Ostrello
