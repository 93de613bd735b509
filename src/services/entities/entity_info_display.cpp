/*
 * Writes one chosen aspect of an entity to a text, rich text or image. The targets are looked up
 * lazily by the Check methods, which keep a reference that is already set, so they can be called
 * before each use. ShowEntityInfo picks the aspect by type; text goes through SetText, colours
 * through FirstGraphic, and a data value is sorted by what it holds in ShowValue.
 */
#include "services/entities/entity_info_display.h"

#include <any>
#include <vector>

#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/values/runtime_type.h"

namespace Ostrello {

void EntityInfoDisplay::Describe(Engine::TypeBuilder<EntityInfoDisplay>& type) {
    type.Field("type", &EntityInfoDisplay::type)
        .Field("displayKey", &EntityInfoDisplay::displayKey)
        .Field("displayText", &EntityInfoDisplay::displayText)
        .Field("displayRichText", &EntityInfoDisplay::displayRichText)
        .Field("displayImage", &EntityInfoDisplay::displayImage);
}

void EntityInfoDisplay::OnCreated() {
    EntityDisplay::OnCreated();
    CheckImage();
    CheckText();
    CheckRichText();
    // Taken before this display tints anything through its own creation, so Color has an untinted
    // colour to start from. With no graphic it stays white.
    if (Engine::Graphic* graphic = FirstGraphic()) displayColor = graphic->color;
}

bool EntityInfoDisplay::CheckImage() {
    if (!displayImage) displayImage = GetComponent<Engine::UiImage>();
    return static_cast<bool>(displayImage);
}

bool EntityInfoDisplay::CheckText() {
    if (!displayText) {
        // A rich text is a text too; the plain target is one that is not.
        std::vector<Engine::Text*> texts;
        GetSceneObject().GetComponents(texts);
        // The first text that is not a TextLabel wins, and if all of them are, the plain target
        // stays unset.
        for (Engine::Text* each : texts)
            if (!dynamic_cast<Engine::TextLabel*>(each)) {
                displayText = each;
                break;
            }
    }
    return static_cast<bool>(displayText);
}

bool EntityInfoDisplay::CheckRichText() {
    if (!displayRichText) displayRichText = GetComponent<Engine::TextLabel>();
    return static_cast<bool>(displayRichText);
}

Engine::Graphic* EntityInfoDisplay::FirstGraphic() {
    if (CheckImage()) return displayImage.Get();
    if (CheckText()) return displayText.Get();
    if (CheckRichText()) return displayRichText.Get();
    return nullptr;
}

void EntityInfoDisplay::SetText(const std::string& shown) {
    // Only one target is written: the rich text gets the string just when there is no plain text.
    if (CheckText())
        displayText->text = shown;
    else if (CheckRichText())
        displayRichText->text = shown;
}

void EntityInfoDisplay::ShowEntityInfo(Entity* shown) {
    entity = shown;
    if (!shown) return;
    switch (type) {
        case DisplayType::Name:
            SetText(shown->Name());
            return;
        case DisplayType::Description:
            SetText(shown->Description());
            return;
        case DisplayType::Type:
            // An entity without a parent leaves the text as it was.
            if (Entity* kind = shown->parent.Get()) SetText(kind->Name());
            return;
        case DisplayType::Value:
            ShowValue(*shown);
            return;
        case DisplayType::Enable:
            GetSceneObject().SetActive(shown->GetData<bool>(displayKey, false));
            return;
        case DisplayType::Color:
            if (Engine::Graphic* graphic = FirstGraphic())
                graphic->color =
                    displayColor * shown->GetDataFromParent<Engine::Color>(displayKey, Engine::Color::White);
            return;
    }
    // Reached only when type holds a number outside the enum, since each case above returns.
    Engine::Log::Error("{} is trying to display entity info but failed", GetSceneObject().name);
}

void EntityInfoDisplay::ShowValue(Entity& shown) {
    const std::any value = shown.GetData<std::any>(displayKey, std::any());
    // Needs a sprite that is not null and an image to put it on; when either is missing, the value
    // goes on to the colour and text branches.
    if (auto sprite = Boxed::TryGet<Engine::Sprite*>(value); sprite && *sprite && CheckImage()) {
        displayImage->sprite = *sprite;
    } else if (auto color = Boxed::TryGet<Engine::Color>(value)) {
        // Here the colour replaces the graphic's own, where the Color type multiplies.
        if (Engine::Graphic* graphic = FirstGraphic()) graphic->color = *color;
    } else {
        // A missing value clears the text, so the previous entity's value does not stay on screen.
        SetText(Boxed::IsNone(value) ? std::string() : ValueText(value));
    }
}

}  // namespace Ostrello
