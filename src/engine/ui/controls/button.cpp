/*
 * Runs a button's press: a tap or a call to Press starts the bounce routine, plays the sound and
 * then invokes onClick. The routine, Press and OnDisabled share restingScale_ and bouncing_, which
 * let an interrupted bounce return to the right size.
 */
#include "engine/ui/controls/button.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::onClick)
        .Field("bounceScale", &Button::bounceScale)
        .Field("bounceDuration", &Button::bounceDuration)
        .Field("pressSound", &Button::pressSound)
        .Method("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& /*event*/) { Press(); }

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // During a bounce the current scale is a passing one; storing it would make quick taps change
    // the size for good.
    if (!bouncing_) restingScale_ = GetTransform().LocalScale();
    StopAllRoutines();
    bouncing_ = false;
    StartRoutine(Bounce());
    if (AudioClip* sound = pressSound.Get())
        if (auto* source = GetSceneObject().GetComponentInParent<AudioSource>()) source->PlayOneShot(sound);
    onClick.Invoke();
}

void Button::OnDisabled() {
    Selectable::OnDisabled();
    if (bouncing_) GetTransform().SetLocalScale(restingScale_);
    bouncing_ = false;
}

Routine Button::Bounce() {
    bouncing_ = true;
    constexpr float Pi = 3.14159265f;
    // A duration of zero or less skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < bounceDuration;) {
        float t = elapsed / bounceDuration;
        // A dip, then a smaller overshoot, settling at rest.
        float swing = -bounceScale * std::sin(2 * Pi * t) * (1 - t);
        // With bounceScale 0.08, t 0.25 gives a scale of 0.94 and t 0.75 gives 1.02.
        GetTransform().SetLocalScale(restingScale_ * (1 + swing));
        co_await NextFrame{};
        elapsed += World::Current().GetTime().unscaledDeltaTime;
    }
    GetTransform().SetLocalScale(restingScale_);
    bouncing_ = false;
}

}  // namespace Engine
