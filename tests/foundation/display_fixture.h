#pragma once

#include <stdexcept>
#include <string>

#include "engine/animation/animator.h"
#include "engine/content/content_library.h"
#include "engine/registration.h"
#include "engine/scene/cloner.h"
#include "foundation/foundation_fixture.h"

namespace Testing {

/// A panel's controller: the conditions move it between Hidden and Shown, whose clips fade its
/// canvas group. Transitions take no time, so a parameter shows in the next frame.
inline std::string PanelController(const std::string& toShown, const std::string& toHidden) {
    return R"(AnimatorController:
  parameters:
    - {name: Showing, type: Bool}
    - {name: Show, type: Trigger}
    - {name: Hide, type: Trigger}
  layers:
    - name: Base
      defaultState: Hidden
      states:
        - name: Hidden
          clip: animation/hidden
          transitions: [{to: Shown, conditions: [)" +
           toShown + R"(]}]
        - name: Shown
          clip: animation/shown
          transitions: [{to: Hidden, conditions: [)" +
           toHidden + "]}]\n";
}

inline Engine::ContentFiles PanelContent() {
    return {
        {"animation/panel.yaml",
         PanelController("{parameter: Showing, mode: If}", "{parameter: Showing, mode: IfNot}")},
        // Moved by the triggers alone.
        {"animation/triggered-panel.yaml",
         PanelController("{parameter: Show, mode: If}", "{parameter: Hide, mode: If}")},
        {"animation/hidden.yaml",
         "AnimationClip:\n  loop: true\n  curves: [{component: CanvasGroup, property: alpha, curve: [[0, "
         "0]]}]"},
        {"animation/shown.yaml",
         "AnimationClip:\n  loop: true\n  curves: [{component: CanvasGroup, property: alpha, curve: [[0, "
         "1]]}]"},
    };
}

/// The foundation's world with content of the test's own, whose templates go into the test scene.
class ContentTest : public FoundationTest {
protected:
    ContentTest() { Engine::AddEngineImporters(library_); }

    void Load(Engine::ContentFiles files) {
        files.merge(PanelContent());
        library_.Load(files);
        for (const std::string& message : log_.Messages(Engine::Log::Level::Error)) ADD_FAILURE() << message;
        ASSERT_EQ(library_.ErrorCount(), 0);
    }
    Engine::SceneObject& Place(const std::string& templatePath, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* prototype = library_.Template(templatePath);
        if (!prototype) throw std::runtime_error("no template at " + templatePath);
        return Engine::Instantiate(*prototype, parent);
    }
    static bool InState(Engine::SceneObject& object, const char* state) {
        return object.GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    Engine::ContentLibrary library_;
};

}  // namespace Testing
