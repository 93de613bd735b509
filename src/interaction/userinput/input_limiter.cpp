/*
 * Puts a pressable copy of one UI object under the limiter's own object, where the original
 * appears on screen. Show activates the limiter, clones the object and adds listeners that lead
 * back to OnButtonPress, which hides the limiter and destroys its children.
 */
#include "interaction/userinput/input_limiter.h"

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "interaction/control/selectable.h"

namespace Ostrello::Control::UserInput {

void InputLimiter::Describe(Engine::TypeBuilder<InputLimiter>& type) {
    type.Field("inputAnimator", &InputLimiter::inputAnimator);
    type.Method("OnButtonPress", &InputLimiter::OnButtonPress);
}

void InputLimiter::OnStarted() {
    // A limit asked for before this first frame stays shown.
    if (!limited_) GetSceneObject().SetActive(false);
}

// Limit applies this index to the copy, which relies on the copy having the original's components
// in the same order.
std::size_t InputLimiter::ComponentIndexOf(const Engine::Component& component) {
    return ExtensionMethods::GetIndex(component);
}

Engine::SceneObject& InputLimiter::Show(const Engine::Component& component,
                                        const std::function<void()>& onButtonClick) {
    limited_ = true;
    GetSceneObject().SetActive(true);
    const Engine::SceneObject& original = component.GetSceneObject();
    Engine::SceneObject& copy = Engine::Instantiate(original, &GetSceneObject());
    Engine::Vector3 place = original.GetTransform().Position();
    Engine::Canvas* canvas = original.GetComponentInParent<Engine::Canvas>();
    const bool overlay = canvas && canvas->RootCanvas().renderMode == Engine::RenderMode::ScreenSpaceOverlay;
    // A position under an overlay canvas is used as it is. Others, including those of objects with
    // no canvas, are projected through the main camera, or kept unchanged if there is none.
    if (!overlay)
        if (const Engine::Camera* camera = Engine::Camera::Main()) {
            place = camera->WorldToScreenPoint(place);
            place.z = 0;
        }
    copy.GetTransform().SetPosition(place);

    Engine::Ref<InputLimiter> self = this;
    // The listener looks the limiter up through a Ref at the moment of the press, so a press after
    // the limiter is gone does nothing.
    auto press = [self] {
        if (InputLimiter* limiter = self.Get()) limiter->OnButtonPress();
    };
    if (auto* button = copy.GetComponent<Engine::Button>()) {
        // Subscribed before onButtonClick, so that the limit ends before the caller's action runs.
        button->onClick.AddListener(press);
        if (onButtonClick) button->onClick.AddListener(onButtonClick);
    }
    if (auto* selectable = copy.GetComponent<Control::Selectable>()) {
        selectable->onReleaseActions.Subscribe(this, press);
        if (onButtonClick) selectable->onReleaseActions.Subscribe(this, onButtonClick);
    }
    copy.AddComponent<Engine::CanvasGroup>();
    copy.AddComponent<Engine::Animator>().SetController(inputAnimator);
    return copy;
}

void InputLimiter::OnButtonPress() {
    GetSceneObject().SetActive(false);
    ExtensionMethods::DestroyChildren(GetSceneObject());
}

}  // namespace Ostrello::Control::UserInput
