/*
 * Writes formatted values or plain text into textBuilder and copies that buffer to the object's
 * plain text, its marked-up label, or both. Each SetDisplayText overload records the old character
 * count, rewrites the buffer and calls UpdateText, which pads it and sets length. The reveal
 * routine then shows growing prefixes of the same buffer, up to length.
 */
#include "foundation/ui/ui_display.h"

#include <algorithm>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/ui/graphics/text.h"
#include "foundation/application/yielder.h"

namespace Ostrello {
namespace {

// UTF-8 continuation bytes have 10 as their top two bits. In "é" (C3 A9), C3 masks to C0 and
// starts a character, while A9 masks to 80 and does not.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u; }

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

/// The bytes of the first `characters` characters.
std::size_t PrefixBytes(std::string_view text, int characters) {
    std::size_t at = 0;
    // The loop stops only where a character starts, so none is split. For "aéb" and 2 characters
    // it stops at "b" and returns 3; asking for more than there are returns the full size.
    for (int seen = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && seen++ == characters) break;
    }
    return at;
}

}  // namespace

void UIDisplay::Describe(Engine::TypeBuilder<UIDisplay>& type) {
    type.Field("format", &UIDisplay::format)
        .Field("capacity", &UIDisplay::capacity)
        .Method("SetDisplayText", &UIDisplay::SetDisplayString)
        .Method("AnimateText", &UIDisplay::AnimateText)
        .Method("AnimateJump", &UIDisplay::AnimateJump);
}

void UIDisplay::OnCreated() {
    // The plain text is one that is not the marked-up kind.
    for (const auto& component : GetSceneObject().Components()) {
        auto* text = dynamic_cast<Engine::Text*>(component.get());
        if (!text) continue;
        // A label is also a Text, so it is tested first; otherwise it could be taken for the plain
        // display. The first of each kind wins.
        if (auto* label = dynamic_cast<Engine::TextLabel*>(text)) {
            if (!richDisplay) richDisplay = label;
        } else if (!display) {
            display = text;
        }
    }
    builderCapacity = std::max(capacity, 0);
    textBuilder.assign(static_cast<std::size_t>(builderCapacity), NULL_CHAR);
}

void UIDisplay::SetDisplayText(int value) { WriteNumber(value); }
void UIDisplay::SetDisplayText(float value) { WriteNumber(value); }
void UIDisplay::SetDisplayText(double value) { WriteNumber(value); }
void UIDisplay::SetDisplayText(Engine::TimeSpan value) { WriteNumber(value); }

template <class V>
void UIDisplay::WriteNumber(V value) {
    // Must be counted before the buffer is overwritten. NUL filler counts as characters here.
    oldLength = CharacterCount(textBuilder);
    const Engine::FormatStatus status = Engine::FormatTo(textBuilder, format, value);
    if (!status.Ok())
        Engine::Log::Error("{}: the format \"{}\" fails: {}", GetSceneObject().name, format, status.error);
    UpdateText();
}

void UIDisplay::SetDisplayText(std::string_view text) {
    oldLength = CharacterCount(textBuilder);
    textBuilder.assign(text);
    UpdateText();
}

void UIDisplay::UpdateText() {
    int characters = CharacterCount(textBuilder);
    // With a capacity of 10, a text of 12 raises it to 20. A following text of 5 is shorter than
    // 12, so 15 NULs are appended and length becomes 20.
    if (characters > builderCapacity) builderCapacity = std::max(characters, builderCapacity * 2);
    if (characters < oldLength) {
        textBuilder.append(static_cast<std::size_t>(builderCapacity - characters), NULL_CHAR);
        characters = builderCapacity;
    }
    if (display) {
        display->text = textBuilder;
        length = characters;
    }
    if (richDisplay) {
        richDisplay->text = textBuilder;
        length = characters;
    }
}

void UIDisplay::ShowPrefix(int characters) {
    const std::string_view prefix(textBuilder.data(), PrefixBytes(textBuilder, characters));
    if (display) display->text.assign(prefix);
    if (richDisplay) richDisplay->text.assign(prefix);
}

void UIDisplay::AnimateText(const std::string& text) {
    // Comes before the routine starts because AnimateShowText takes its end from length, which
    // UpdateText sets.
    SetDisplayText(std::string_view(text));
    StopRoutine(textAnimation);
    textAnimation = StartRoutine(AnimateShowText());
}

void UIDisplay::AnimateJump() {
    StopRoutine(textAnimation);
    ShowPrefix(CharacterCount(textBuilder));
    // A stopped routine never reaches its own last line, so the handle that Animating reads is
    // cleared here.
    textAnimation = {};
}

Engine::Routine UIDisplay::AnimateShowText() {
    for (int i = 0; i < length; ++i) {
        ShowPrefix(i + 1);
        co_await Yielder::NullYield();
    }
    textAnimation = {};
}

}  // namespace Ostrello
