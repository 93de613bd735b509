#pragma once

#include <functional>

#include "engine/animation/animator_controller.h"
#include "engine/scene/cloner.h"
#include "foundation/application/singleton.h"

namespace Ostrello::Control::UserInput {

/// Lets the player press one chosen control: a copy of it shows above a blocking overlay, and
/// pressing the copy removes the overlay.
class InputLimiter : public Singleton<InputLimiter> {
public:
    static void Describe(Engine::TypeBuilder<InputLimiter>& type);

    /// Shows the overlay with a copy of `component`'s object placed over it; a press of the copy
    /// ends the limit and then runs `onButtonClick`. Returns the copy's matching component.
    template <class T>
    T& Limit(const T& component, const std::function<void()>& onButtonClick = {}) {
        Engine::SceneObject& copy = Show(component, onButtonClick);
        return static_cast<T&>(*copy.Components()[ComponentIndexOf(component)]);
    }
    /// Hides the overlay; the copies go at the end of the frame, after the press is handled.
    void OnButtonPress();

    Engine::Ref<Engine::AnimatorController> inputAnimator;

protected:
    void OnStarted() override;

private:
    Engine::SceneObject& Show(const Engine::Component& component, const std::function<void()>& onButtonClick);
    static std::size_t ComponentIndexOf(const Engine::Component& component);

    bool limited_ = false;
};

}  // namespace Ostrello::Control::UserInput
