/*
 * Edits a line of UTF-8 text while the field has focus. Activation sets the focus and selects the
 * object; each frame OnFrame applies the typed input through SetText, until the selection moves,
 * Return is pressed or the field is disabled. Every change goes through Set, which applies the
 * limit, refreshes the display and notifies listeners.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/input/input_state.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/text.h"

namespace Engine {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a code point.
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// The text cut after `limit` code points (0: no limit).
std::string Limit(std::string text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    // Cuts before the first code point over the limit: "aéb" with limit 2 is cut at byte 3,
    // leaving "aé" whole.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (IsLeadByte(text[i]) && ++count > limit) return text.substr(0, i);
    return text;
}

}  // namespace

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("characterLimit", &InputField::characterLimit)
        .Property("text", &InputField::GetText, &InputField::SetText)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify) {
    text = Limit(std::move(text), characterLimit);
    // OnFrame sets the text every focused frame, so this keeps listeners from being called when
    // nothing changed.
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) shown->text = text_;
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    // OnFrame drops the focus when another object is selected, so the field has to select itself.
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(&GetSceneObject());
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise it
    // twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*event*/) { ActivateInputField(); }

void InputField::OnEnabled() {
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled() {
    DeactivateInputField();
    Selectable::OnDisabled();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!focused_) return;
    EventSystem* events = EventSystem::Current();
    // A press on anything else takes the focus away.
    if (!IsInteractable() || (events && events->CurrentSelected() != &GetSceneObject())) {
        DeactivateInputField();
        return;
    }
    const InputState& input = Input::State();
    std::string edited = text_;
    if (input.GetKeyDown(KeyCode::Backspace) && !edited.empty()) {
        // Steps back over continuation bytes, so that Backspace removes a whole code point.
        std::size_t cut = edited.size() - 1;
        while (cut > 0 && !IsLeadByte(edited[cut])) --cut;
        edited.erase(cut);
    }
    edited += input.TypedText();
    SetText(std::move(edited));
    // Handled last, so onEndEdit receives the characters typed in the same frame.
    if (input.GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

}  // namespace Engine
