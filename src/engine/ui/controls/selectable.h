#pragma once

#include <cstdint>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/events/event_handlers.h"

namespace Engine {

class Graphic;

enum class Transition : std::uint8_t { None, ColorTint };

/// The colours of a control's states, for the colour-tint transition.
struct ColorBlock {
    static void Describe(TypeBuilder<ColorBlock>& type);
    Color normalColor = Color::White;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time
};

/// The base of every control: whether it can be used, and its state (normal, highlighted under the
/// pointer, pressed, disabled) shown by tinting its target graphic. It is not interactable while it
/// or a canvas group above says so.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    /// Interactable itself and under its canvas groups.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // none: the graphic on this object

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    Graphic* Target();
    Color WantedTint() const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace Engine
