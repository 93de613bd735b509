#pragma once

#include <cstdint>

#include "engine/object/ref.h"
#include "foundation/contexts/context_link.h"
#include "services/entities/entity_display.h"

namespace Engine {
class Button;
}

namespace Ostrello {

/// A button that follows its entity's unlock: interactable, or active, exactly while the entity is
/// unlocked (locked with `inverse`).
class EntityButton : public EntityDisplay {
public:
    enum class DisableMode : std::int32_t {
        Interactable = 0,
        Active = 1,
    };

    static void Describe(Engine::TypeBuilder<EntityButton>& type);

    void ShowEntityInfo(Entity* shown) override;
    /// The button; looked up on this object once when none is set.
    Engine::Button* OurButton();

    DisableMode reactionToUnlockedMode = DisableMode::Interactable;
    bool inverse = false;
    Engine::Ref<Engine::Button> button;
};

/// An entity button whose click makes its entity the context of a selection holder.
class EntityContextButton : public EntityButton {
public:
    static void Describe(Engine::TypeBuilder<EntityContextButton>& type);

    Engine::Ref<Engine::Object> contextObject;
    ContextLink context;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnSettingsChanged() override;

private:
    void AddToContext();

    int listener_ = 0;
};

/// Active exactly while a selection holder's context is its entity (or both are none).
class EntityContextHighlight : public EntityDisplay {
public:
    static void Describe(Engine::TypeBuilder<EntityContextHighlight>& type);

    void ShowEntityInfo(Entity* shown) override;

    Engine::Ref<Engine::Object> contextObject;
    ContextLink context;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;

private:
    void ContextChanged();
};

}  // namespace Ostrello
