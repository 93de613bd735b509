#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "foundation/application/callback_list.h"
#include "foundation/tools/inspector_events.h"

namespace Engine {
class Collider;
}

namespace Ostrello {

class EntityFilter;

/// How a detector looks for colliders.
enum class CheckType : std::int32_t { OVERLAP_SPHERE = 0 };

/// Finds the colliders within `radius` of its object, on the layers of `layermask`, into a buffer
/// made once; slots past the count keep earlier finds.
class Detector : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Detector>& type);

    virtual void Check();
    const std::vector<Engine::Collider*>& Detections() const { return detections_; }
    int DetectionCount() const { return detectionCount_; }
    /// Raised after a query that found something.
    CallbackList& onDetect() { return onDetect_; }

    CheckType mode = CheckType::OVERLAP_SPHERE;
    int layermask = Engine::AllLayers;
    float radius = 10;
    int maxDetections = 10;

protected:
    void OnCreated() override;

private:
    std::vector<Engine::Collider*> detections_;
    int detectionCount_ = 0;
    CallbackList onDetect_;
};

/// A detector that reports the entity of each found object that its filter passes: the
/// identification on the root of the collider's hierarchy, once per collider.
class EntityDetector : public Detector {
public:
    static void Describe(Engine::TypeBuilder<EntityDetector>& type);

    void Check() override;

    Engine::Ref<EntityFilter> filter;
    KeyEvent onEntityDetected;
};

}  // namespace Ostrello
