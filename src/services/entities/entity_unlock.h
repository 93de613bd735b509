#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/display/display_behaviour.h"
#include "services/entities/entity_display.h"

namespace Engine {
class Text;
}

namespace Ostrello {

class IPoints;
class ScrollSnap;

/// Sells its entity for the "Cost" in its data, paid from any points source, when its button is
/// clicked. An entity that is already unlocked is paid for again.
class EntityUnlockButton : public EntityDisplay {
public:
    static void Describe(Engine::TypeBuilder<EntityUnlockButton>& type);

    /// Remembers the entity to sell.
    void ShowEntityInfo(Entity* shown) override;
    /// With enough points: unlocks, pays and raises `onSuccess`; else raises `onFail`.
    void TryPurchase();

    Engine::Ref<Engine::Object> currencyObject;
    std::string costKey = "Cost";
    Engine::Event<> onSuccess;
    Engine::Event<> onFail;
    Engine::Ref<IPoints> currency;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    int listener_ = 0;
};

/// Shows how many entity buttons of a scroll snap's current page are unlocked, as "3/12".
class EntityUnlockCounter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EntityUnlockCounter>& type);

    /// Recounts for the page at `index`: empty text for a page without buttons or scroll view.
    void IndexChanged(int index);

    Engine::Ref<ScrollSnap> scrollSnap;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Text> text_;
    int listener_ = 0;
};

/// Announces each newly unlocked entity on its displays, at once or later: the ids wait in the
/// preference store under "UnlockLater" and the id of `type` until `CheckUnlockedEntities`
/// replays them one panel at a time.
class EntityUnlockDisplay : public DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<EntityUnlockDisplay>& type);

    static constexpr std::string_view UNLOCK_LATER_KEY = "UnlockLater";

    /// Activates the panel, shows the entity on every display and shows the panel.
    void EntityUnlocked(Entity* unlocked);
    /// Appends the entity's id to the queue.
    void UnlockLater(Entity* unlocked);
    /// Replays the queue on the application manager and deletes it; ids no longer registered
    /// are skipped.
    void CheckUnlockedEntities();

    Engine::Ref<Entity> type;
    bool showOnEntityUnlock = true;
    std::vector<Engine::Ref<EntityDisplay>> displays;

protected:
    void OnCreated() override;

private:
    std::string PrefsKey() const;
    /// The queued ids; an unreadable record is logged and counts as an empty queue.
    std::vector<std::int32_t> LoadQueue() const;
    static Engine::Routine UnlockAll(Engine::Ref<EntityUnlockDisplay> display,
                                     std::vector<Engine::Ref<Entity>> entities);
};

}  // namespace Ostrello
