#pragma once

#include <string>

#include "engine/object/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Text;

/// A line of text the player types: a tap focuses it, typed text (from the keyboard's text input)
/// goes in up to the character limit, backspace takes the last character off, and return or a tap
/// elsewhere ends the edit. The placeholder shows while it is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return text_; }
    /// Cut to the character limit; notifies `onValueChanged` on a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& event) override;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;  // code points; 0: no limit
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Set(std::string text, bool notify);
    void Show();

    std::string text_;
    bool focused_ = false;
};

}  // namespace Engine
