#pragma once

#include "base/color.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class Material;
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class ContextManager;
class Entity;
}  // namespace Ostrello

/// One entry of a compendium page: the entity's icon and name, or "Locked" with a locked look;
/// pressing it selects the entity. The look follows unlocks each time the button is enabled.
class CompendiumButton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CompendiumButton>& type);

    static constexpr const char* LOCKED_TEXT = "Locked";

    void Initialize(Ostrello::Entity* shown);
    /// Puts the entry into the selection.
    void Select();
    Ostrello::Entity* GetEntity() const { return entity.Get(); }

    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::UiImage> bgImage;
    Engine::Ref<Engine::Material> lockedMaterial;
    Engine::Color lockedColor = Engine::Color::White;
    Engine::Color normalColor = Engine::Color::White;
    Engine::Ref<Ostrello::ContextManager> context;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Ostrello::Entity> entity;
    Engine::Color defaultTextColor = Engine::Color::White;  // the name label's own colour

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    /// Takes the label's colour the first time, which may come before the creation hook.
    void TakeDefaultTextColor();

    bool tookTextColor_ = false;
};
