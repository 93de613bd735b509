#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// A control that does something when tapped: its bound calls and listeners run, and it answers
/// every press with a short bounce of its own object and, when it has one, its press sound, played
/// by the nearest audio source on it or above it (a screen may keep one for all its buttons).
class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    void OnPointerClick(PointerEventData& event) override;
    /// What a tap does, from code (the playtest runner presses through the event system instead).
    void Press();

    Event<> onClick;
    float bounceScale = 0.08f;     // how far the object dips and then overshoots, as a fraction
    float bounceDuration = 0.25f;  // seconds of real time
    Ref<AudioClip> pressSound;

protected:
    void OnDisabled() override;

private:
    Routine Bounce();

    Vector3 restingScale_{1, 1, 1};
    bool bouncing_ = false;
};

}  // namespace Engine
