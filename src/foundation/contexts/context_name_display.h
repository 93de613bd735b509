#pragma once

#include <string>

#include "engine/object/ref.h"
#include "foundation/contexts/context_holder.h"
#include "foundation/contexts/context_link.h"
#include "foundation/ui/display_setter.h"

namespace Engine {
class InputField;
class Text;
class TextLabel;
class TextMesh;
}  // namespace Engine

namespace Ostrello {

/// Shows the name of a context's current object in the text targets on its own object (an
/// interface text, a label, an input field, a text mesh), and publishes it to display listeners.
class ContextNameDisplay : public BaseDisplaySetter<std::string> {
public:
    static void Describe(Engine::TypeBuilder<ContextNameDisplay>& type);

    /// The context's entity's display name, or its object's name; nothing for no context, a
    /// value or a list.
    void SetContextName();
    /// Shows `shown` in every text target and tells the listeners.
    void SetName(const std::string& shown);
    /// The text of the first target, in the order above; throws `std::logic_error` without one.
    std::string TextValue() const;

    Engine::Ref<Engine::Object> contextObject;

protected:
    void OnCreated() override;
    void OnEnabled() override { SetContextName(); }
    void OnSettingsChanged() override { context_.Resolve(contextObject); }

private:
    Engine::Ref<Engine::Text> text_;
    Engine::Ref<Engine::TextLabel> richText_;
    Engine::Ref<Engine::InputField> input_;
    Engine::Ref<Engine::TextMesh> textMesh_;
    ContextLink context_;
};

}  // namespace Ostrello
