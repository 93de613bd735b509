/*
 * Switches the compendium screen between its pages and the inspector for one entity. A change of
 * the selection context runs ShowContext, which fills the inspector or, without an entity, hands
 * over to ShowPage. ShowPage records its argument in lastPage, and a later cleared selection
 * returns to it.
 */
#include "extras/compendium/compendium_controller.h"

#include "foundation/contexts/context_manager.h"
#include "foundation/entities/entity.h"
#include "services/entities/entity_display_controller.h"
#include "services/events/global_event.h"

void CompendiumController::Describe(Engine::TypeBuilder<CompendiumController>& type) {
    type.Field("selectionContext", &CompendiumController::selectionContext)
        .Field("infoPage", &CompendiumController::infoPage)
        .Field("tabs", &CompendiumController::tabs)
        .Field("pages", &CompendiumController::pages)
        .Field("onDisplayHiddenEvent", &CompendiumController::onDisplayHiddenEvent)
        .Method("ShowContext", &CompendiumController::ShowContext)
        .Method("ShowPage", &CompendiumController::ShowPage)
        .Method("Hide", &CompendiumController::Hide);
}

void CompendiumController::OnCreated() {
    Activator::OnCreated();
    // Gives a selection cleared before the first ShowPage a page to open.
    if (!pages.empty()) lastPage = pages.front();
    if (selectionContext)
        subscription_ = selectionContext->onContextChanged().Subscribe(this, [this] { ShowContext(); });
}

void CompendiumController::OnDestroyed() {
    // The subscribed callback captures this, so it must not outlive the component.
    if (selectionContext) selectionContext->onContextChanged().Unsubscribe(subscription_);
    Activator::OnDestroyed();
}

void CompendiumController::ShowContext() {
    Ostrello::Entity* entry = selectionContext ? selectionContext->GetContext<Ostrello::Entity>() : nullptr;
    if (!entry) {
        ShowPage(lastPage.Get());
        return;
    }
    if (Ostrello::EntityDisplayController* inspector = infoPage.Get()) {
        inspector->Initialize(entry);
        inspector->Show();
    }
    // The pages go off without touching lastPage, which still names the one to come back to.
    for (const Engine::Ref<Engine::SceneObject>& page : pages)
        if (page) page->SetActive(false);
    if (tabs) tabs->SetActive(false);
}

void CompendiumController::ShowPage(Engine::SceneObject* page) {
    lastPage = page;
    // A page outside the list, or null, turns every listed page off and is not itself activated.
    for (const Engine::Ref<Engine::SceneObject>& each : pages)
        if (each) each->SetActive(each.Get() == page);
    if (tabs) tabs->SetActive(true);
}

void CompendiumController::Hide() {
    Activator::Hide();
    if (onDisplayHiddenEvent) onDisplayHiddenEvent->InvokeGlobal();
}
