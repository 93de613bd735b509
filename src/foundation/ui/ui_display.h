#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
class TextLabel;
}  // namespace Engine

namespace Ostrello {

/// A text display that writes values into one reused buffer, so a display can reformat every frame
/// without allocating. A shorter text is padded with NUL characters (which draw as nothing) rather
/// than shortening the buffer. Lengths count characters, not bytes. It can also reveal its text one
/// character per frame.
class UIDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIDisplay>& type);

    static constexpr char NULL_CHAR = '\0';

    /// Formats the value with `format` (argument 0) and shows it.
    void SetDisplayText(int value);
    void SetDisplayText(float value);
    void SetDisplayText(double value);
    /// A time span takes span patterns ("hh\\:mm\\:ss"), not the numeric default.
    void SetDisplayText(Engine::TimeSpan value);
    void SetDisplayText(std::string_view text);
    /// Shows the text at once, then reveals it again one character per frame.
    void AnimateText(const std::string& text);
    /// Ends a running reveal and shows the whole buffer.
    void AnimateJump();
    /// Whether a reveal runs.
    virtual bool Animating() const { return static_cast<bool>(textAnimation); }

    /// The buffer as last written, filler included.
    const std::string& Buffer() const { return textBuilder; }
    int Length() const { return length; }

    std::string format = "{0:0.00}";
    int capacity = 10;  // characters the buffer starts with

protected:
    /// Finds the texts and fills the buffer with `capacity` NUL characters.
    void OnCreated() override;

private:
    template <class V>
    void WriteNumber(V value);
    /// `SetDisplayText` of a text, as content binds it.
    void SetDisplayString(const std::string& text) { SetDisplayText(std::string_view(text)); }
    /// Pads a text that got shorter, then hands the buffer to the texts.
    void UpdateText();
    /// Shows the first `characters` characters of the buffer.
    void ShowPrefix(int characters);
    Engine::Routine AnimateShowText();

    Engine::Ref<Engine::Text> display;
    Engine::Ref<Engine::TextLabel> richDisplay;
    std::string textBuilder;  // UTF-8
    int builderCapacity = 0;  // characters; grows when a longer text is written, never shrinks
    int oldLength = 0;
    int length = 0;
    Engine::RoutineHandle textAnimation;
};

}  // namespace Ostrello
