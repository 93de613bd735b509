#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "foundation/application/callback_list.h"
#include "foundation/contexts/context_link.h"
#include "foundation/display/display_behaviour.h"
#include "foundation/entities/entity.h"

namespace Ostrello {

class EntityDisplay;

/// A panel that shows one entity through its field displays.
class EntityDisplayController : public DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<EntityDisplayController>& type);

    /// Remembers the entity, then `Reinitialize`.
    virtual void Initialize(Entity* shown);
    /// With an entity, shows it on each of `entityDisplays` in order, then shows the panel.
    void Reinitialize();

    std::vector<Engine::Ref<EntityDisplay>> entityDisplays;
    Engine::Ref<Entity> entity;
};

/// A panel that shows whatever entity a selection holder holds, following its changes. It shows
/// even when the holder holds no entity. Place it with `hideOnCreated: false`, or its first frame
/// hides what its creation showed.
class EntityContextDisplay : public EntityDisplayController {
public:
    static void Describe(Engine::TypeBuilder<EntityContextDisplay>& type);

    Engine::Ref<Engine::Object> informationContext;
    ContextLink context;

protected:
    void OnCreated() override;
    void OnSettingsChanged() override;

private:
    void UpdateDisplay();
};

}  // namespace Ostrello
