#pragma once

#include <cstdint>
#include <string>

#include "base/color.h"
#include "engine/object/ref.h"
#include "services/entities/entity_display.h"

namespace Engine {
class Graphic;
class Text;
class TextLabel;
class UiImage;
}  // namespace Engine

namespace Ostrello {

/// Shows one field of an entity on the text, rich text or image of its object: its name,
/// description, kind, a data value, an enable flag or a colour.
class EntityInfoDisplay : public EntityDisplay {
public:
    enum class DisplayType : std::int32_t {
        Name = 0,
        Description = 1,
        Type = 2,  // the parent's name
        Value = 3,
        Enable = 4,
        Color = 5,
    };

    static void Describe(Engine::TypeBuilder<EntityInfoDisplay>& type);

    void ShowEntityInfo(Entity* shown) override;

    DisplayType type = DisplayType::Name;
    std::string displayKey;
    Engine::Ref<Engine::Text> displayText;
    Engine::Ref<Engine::TextLabel> displayRichText;
    Engine::Ref<Engine::UiImage> displayImage;
    /// The first graphic's colour at creation, which `Color` tints.
    Engine::Color displayColor = Engine::Color::White;

protected:
    void OnCreated() override;
    /// Whether the target exists, looking it up on this object when it is not set.
    bool CheckImage();
    bool CheckText();
    bool CheckRichText();

private:
    void SetText(const std::string& shown);
    /// The image, else the text, else the rich text; none when there is none.
    Engine::Graphic* FirstGraphic();
    void ShowValue(Entity& shown);
};

}  // namespace Ostrello
