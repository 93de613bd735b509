#pragma once

#include <vector>

#include "engine/object/ref.h"
#include "foundation/application/callback_list.h"
#include "services/events/activator.h"

namespace Ostrello {
class ContextManager;
class EntityDisplayController;
class GlobalEvent;
}  // namespace Ostrello

/// The compendium screen: one page of entries with the tabs, or, while the selection holds an
/// entry, the inspector alone. Clearing the selection goes back to the page that was open.
class CompendiumController : public Ostrello::Activator {
public:
    static void Describe(Engine::TypeBuilder<CompendiumController>& type);

    /// Follows the selection: the inspector for an entry, else the last page.
    void ShowContext();
    /// Shows this page alone, with the tabs.
    void ShowPage(Engine::SceneObject* page);
    /// Hides the screen and says so.
    void Hide() override;

    Engine::Ref<Ostrello::ContextManager> selectionContext;
    Engine::Ref<Ostrello::EntityDisplayController> infoPage;
    Engine::Ref<Engine::SceneObject> tabs;
    std::vector<Engine::Ref<Engine::SceneObject>> pages;
    Engine::Ref<Ostrello::GlobalEvent> onDisplayHiddenEvent;
    Engine::Ref<Engine::SceneObject> lastPage;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ostrello::CallbackList::Id subscription_ = 0;
};
