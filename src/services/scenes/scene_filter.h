#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/scenes/scene_field.h"
#include "services/state_method.h"

namespace Ostrello {

/// Keeps its object only while one of the scenes of `filter` is registered: before its first frame
/// and at every change of the registry it activates or deactivates the object, or destroys it.
class SceneFilter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneFilter>& type);

    /// Whether one of the filter's scenes is registered; false for an empty filter.
    bool CheckFilter() const;

    StateMethod filterPassAction = StateMethod::Disable;
    std::vector<SceneField> filter;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    void ApplyFilter();
};

}  // namespace Ostrello
