/*
 * Turns pointer events and the interactable state into a tint on a graphic. The handlers just
 * record `pressed_` and `hovered_`; `OnFrame` then works out the wanted tint from them and fades
 * the graphic towards it. Because the state is read again each frame, a change in a canvas group
 * shows without any notification.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
    type.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Otherwise a control disabled in mid-press would look pressed when made interactable again.
    if (!interactable) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetSceneObject());
}

Graphic* Selectable::Target() {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return GetComponent<Graphic>();
}

// The order of the tests is the priority: disabled hides pressed, and pressed hides highlighted.
Color Selectable::WantedTint() const {
    if (!IsInteractable()) return colors.disabledColor * colors.colorMultiplier;
    if (pressed_) return colors.pressedColor * colors.colorMultiplier;
    if (hovered_) return colors.highlightedColor * colors.colorMultiplier;
    return colors.normalColor * colors.colorMultiplier;
}

void Selectable::OnEnabled() {
    Component::OnEnabled();
    // Set at once, so that a control does not fade in from an old tint.
    if (Graphic* graphic = Target(); graphic && transition == Transition::ColorTint)
        graphic->transitionTint = WantedTint();
}

void Selectable::OnDisabled() {
    Component::OnDisabled();
    // A disabled component may miss the matching up or exit event, so both flags are cleared here.
    pressed_ = hovered_ = false;
    if (Graphic* graphic = Target(); graphic && transition == Transition::ColorTint)
        graphic->transitionTint = Color::White;
}

void Selectable::OnFrame() {
    Graphic* graphic = Target();
    if (!graphic || transition != Transition::ColorTint) return;
    Color wanted = WantedTint();
    if (graphic->transitionTint == wanted) return;
    // The largest change per channel this frame. With a fade of 0.1 s and a frame of 0.02 s the
    // step is 0.2, so a channel going from 1 to 0.78 passes 0.8 and arrives on the second frame. A
    // fade of zero gives a step of 1.
    float step =
        colors.fadeDuration > 0 ? World::Current().GetTime().unscaledDeltaTime / colors.fadeDuration : 1;
    Vector4 now{graphic->transitionTint.r, graphic->transitionTint.g, graphic->transitionTint.b,
                graphic->transitionTint.a};
    Vector4 target{wanted.r, wanted.g, wanted.b, wanted.a};
    // Each channel covers its whole way in one fade duration.
    Vector4 next = now + glm::clamp(target - now, Vector4(-step), Vector4(step));
    graphic->transitionTint = {next.x, next.y, next.z, next.w};
}

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& /*event*/) { pressed_ = false; }

// Recorded even while not interactable, so the highlight is right as soon as the control becomes
// usable under a resting pointer.
void Selectable::OnPointerEnter(PointerEventData& /*event*/) { hovered_ = true; }

void Selectable::OnPointerExit(PointerEventData& /*event*/) { hovered_ = false; }

}  // namespace Engine
