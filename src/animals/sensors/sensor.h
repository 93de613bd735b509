#pragma once

#include <string>
#include <vector>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/entities/filter.h"
#include "foundation/entities/identification.h"

namespace Ostrello {

/// Keeps the identified objects inside its trigger volume that pass its layer, tag and filters, in
/// the order they came in. An object that entered twice without leaving is listed twice.
class Sensor : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Sensor>& type);

    std::vector<Engine::Ref<Identification>>& Detections() { return detections_; }
    /// Kept for whoever sets it; the sensor does not count.
    int DetectionCount() const { return detectionCount_; }
    void SetDetectionCount(int count) { detectionCount_ = count; }

    /// On a layer of `layerMask`, of the `tagMask` tag when one is set, and passed by every filter.
    bool IsInteresting(const Identification& interest) const;
    void SetInterestFilters(std::vector<IFilter*> filters);

    bool debug = false;
    int maxInterests = 100;  // the room made for detections; not a limit
    std::vector<Engine::Ref<Engine::Object>> interestFilterObjects;
    std::vector<Engine::Ref<IFilter>> interestFilters;  // those of the objects above that are filters
    int layerMask = -1;
    std::string tagMask;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    virtual void InterestFound(Identification& interest);

private:
    std::vector<Engine::Ref<Identification>> detections_;
    int detectionCount_ = 0;
};

}  // namespace Ostrello
