#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "foundation/entities/identification.h"

namespace Ostrello {

/// One sighting: where an identified object was seen and when.
struct SensorObject {
    SensorObject() = default;
    SensorObject(Identification& seen, Engine::Vector3 at);

    Identification* ID() const { return associatedObject.Get(); }
    Engine::Vector3 Position() const { return position; }
    /// Game seconds since the sighting.
    float AliveTime() const;
    /// Seen again at `at`, now.
    void Refresh(Engine::Vector3 at);

    Engine::Vector3 position{0, 0, 0};
    float creationTime = 0;  // game seconds
    Engine::Ref<Identification> associatedObject;
};

}  // namespace Ostrello
