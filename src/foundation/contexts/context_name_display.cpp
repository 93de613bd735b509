/*
 * Shows the name of the selected entity or object on whichever text components share the scene
 * object. Creation collects the targets and follows the holder; each change then writes the name
 * to all targets found. Reading the text back takes the first target present.
 */
#include "foundation/contexts/context_name_display.h"

#include <stdexcept>
#include <vector>

#include "engine/graphics/text_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "foundation/entities/entity.h"

namespace Ostrello {

void ContextNameDisplay::Describe(Engine::TypeBuilder<ContextNameDisplay>& type) {
    type.Field("contextObject", &ContextNameDisplay::contextObject)
        .Method("SetContextName", &ContextNameDisplay::SetContextName);
}

void ContextNameDisplay::OnCreated() {
    context_.Resolve(contextObject);
    Engine::SceneObject& object = GetSceneObject();
    // A label is an interface text too; the plain text target is one that is no label.
    std::vector<Engine::Text*> texts;
    object.GetComponents(texts);
    for (Engine::Text* each : texts)
        if (!dynamic_cast<Engine::TextLabel*>(each)) {
            text_ = each;
            break;
        }
    richText_ = object.GetComponent<Engine::TextLabel>();
    input_ = object.GetComponent<Engine::InputField>();
    textMesh_ = object.GetComponent<Engine::TextMesh>();
    context_.Require();
    // No name is written here, so the targets keep their own text until a change arrives or
    // SetContextName is called.
    context_.Follow(*this, [this] { SetContextName(); });
}

void ContextNameDisplay::SetContextName() {
    // An emptied selection leaves the last name on display.
    if (Boxed::IsNone(context_->Context())) return;
    // Entity is tried first so that its Name() wins over the plain object name. A selection that
    // yields neither, such as a number with no suitable default, changes nothing.
    if (Entity* entity = context_->GetContext<Entity>()) {
        SetName(entity->Name());
    } else if (Engine::Object* object = context_->GetContext<Engine::Object>()) {
        SetName(object->name);
    }
}

void ContextNameDisplay::SetName(const std::string& shown) {
    SetValue(shown);
    if (Engine::Text* text = text_.Get()) text->text = shown;
    if (Engine::TextLabel* label = richText_.Get()) label->text = shown;
    if (Engine::InputField* input = input_.Get()) input->SetText(shown);
    if (Engine::TextMesh* mesh = textMesh_.Get()) mesh->text = shown;
    // Comes last, so whatever it triggers finds the targets already updated.
    InvokeOnSetDisplay(shown);
}

// Checks the targets in the order SetName writes them. Having none is an error here, whereas
// SetName simply skips missing ones.
std::string ContextNameDisplay::TextValue() const {
    if (const Engine::Text* text = text_.Get()) return text->text;
    if (const Engine::TextLabel* label = richText_.Get()) return label->text;
    if (const Engine::InputField* input = input_.Get()) return input->GetText();
    if (const Engine::TextMesh* mesh = textMesh_.Get()) return mesh->text;
    throw std::logic_error("No text component exists on " + GetSceneObject().name);
}

}  // namespace Ostrello
