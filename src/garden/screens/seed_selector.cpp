/*
 * Builds one button for each seed and plants the chosen seed on the selected plot. The choice
 * lives in the seed context alone: a button writes its seed there, and on the context's change
 * signal the buttons recolour themselves and the selector updates the description. Planting reads
 * the same context, so selector and buttons need no other link for the choice. The list is filled
 * only once the assets are loaded.
 */
#include "garden/screens/seed_selector.h"

#include <algorithm>

#include "base/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/cloner.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/content/asset_manager.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "garden/hub/level_node.h"
#include "garden/model/tree_data.h"
#include "services/events/global_event.h"

namespace {

// The seed the context holds, or its default before the player has chosen.
TreeData* ChosenSeed(Ostrello::ContextManager* context) {
    return context ? context->GetContext<TreeData>() : nullptr;
}

}  // namespace

void SeedSelectorButton::Describe(Engine::TypeBuilder<SeedSelectorButton>& type) {
    type.Field("seedContext", &SeedSelectorButton::seedContext)
        .Field("seed", &SeedSelectorButton::seed)
        .Field("button", &SeedSelectorButton::button)
        .Field("icon", &SeedSelectorButton::icon)
        .Field("backing", &SeedSelectorButton::backing)
        .Field("header", &SeedSelectorButton::header)
        .Field("defaultColor", &SeedSelectorButton::defaultColor)
        .Field("selectedColor", &SeedSelectorButton::selectedColor)
        .Field("lockedMaterial", &SeedSelectorButton::lockedMaterial)
        .Method("Initialize", &SeedSelectorButton::Initialize)
        .Method("SelectSeed", &SeedSelectorButton::SelectSeed)
        .Method("OnSeedContextChange", &SeedSelectorButton::OnSeedContextChange);
}

void SeedSelectorButton::OnCreated() {
    if (Ostrello::ContextManager* context = seedContext.Get())
        context->onContextChanged().Subscribe(this, [this] { OnSeedContextChange(); });
}

void SeedSelectorButton::OnEnabled() {
    // The seed may have been unlocked while the button was hidden. Before `Initialize` there may
    // be no seed yet, and `ShowLock` needs one.
    if (seed) ShowLock();
}

void SeedSelectorButton::Initialize(TreeData* shown) {
    seed = shown;
    if (!shown) return;
    ShowLock();
    // The context may have been set before this button existed, so its colours cannot wait for the
    // next change.
    OnSeedContextChange();
}

// Requires a seed; both callers check for it.
void SeedSelectorButton::ShowLock() {
    bool unlocked = seed->IsUnlocked();
    if (Engine::Button* press = button.Get()) press->SetInteractable(unlocked);
    if (Engine::UiImage* image = icon.Get()) {
        image->sprite = seed->GetData<Engine::Sprite*>("Icon", nullptr);
        // The null material also takes off a locked look set by an earlier call.
        image->material = unlocked ? nullptr : lockedMaterial.Get();
    }
    if (Engine::Text* text = header.Get()) text->text = unlocked ? seed->Name() : "Locked";
}

void SeedSelectorButton::SelectSeed() {
    if (Ostrello::ContextManager* context = seedContext.Get(); context && seed)
        context->SetObject(seed.Get());
}

void SeedSelectorButton::OnSeedContextChange() {
    // The test for a seed comes first because a button without one would otherwise match an empty
    // context, null against null, and appear chosen.
    bool chosen = seed && ChosenSeed(seedContext.Get()) == seed.Get();
    if (Engine::UiImage* image = backing.Get()) image->color = chosen ? selectedColor : defaultColor;
    // The header takes whichever of the two colours the backing does not, so that the text stands
    // out from it.
    if (Engine::Text* text = header.Get()) text->color = chosen ? defaultColor : selectedColor;
}

void SeedSelector::Describe(Engine::TypeBuilder<SeedSelector>& type) {
    type.Field("seedButtonTemplate", &SeedSelector::seedButtonTemplate)
        .Field("container", &SeedSelector::container)
        .Field("seedContext", &SeedSelector::seedContext)
        .Field("levelContext", &SeedSelector::levelContext)
        .Field("startGameEvent", &SeedSelector::startGameEvent)
        .Field("description", &SeedSelector::description)
        .Method("Initialize", &SeedSelector::Initialize)
        .Method("OnSeedContextChange", &SeedSelector::OnSeedContextChange)
        .Method("PlantSelected", &SeedSelector::PlantSelected);
}

void SeedSelector::OnCreated() {
    // The assets may finish loading after this selector is gone. The reference then yields null,
    // where a captured `this` would dangle.
    Engine::Ref<SeedSelector> self = this;
    Ostrello::AssetManager::InvokeOnAssetsLoaded([self] {
        if (SeedSelector* selector = self.Get()) selector->Initialize();
    });
    if (Ostrello::ContextManager* context = seedContext.Get())
        context->onContextChanged().Subscribe(this, [this] { OnSeedContextChange(); });
}

void SeedSelector::Initialize() {
    Engine::SceneObject* list = container.Get();
    if (!list) return;
    // Without this a second call would list every seed twice. It removes all children of the
    // container, whatever they are.
    Ostrello::ExtensionMethods::DestroyChildren(*list);
    seeds.clear();
    // A tree of the scenery (the opening's) has no id: it is no seed, and no plot could keep it.
    for (TreeData* each : Ostrello::AssetManager::LoadAll<TreeData>())
        if (each->id != 0) seeds.emplace_back(each);
    // Sorted by the asset's `name`, not by the header text, so a seed keeps its place when it
    // changes from locked to unlocked.
    std::ranges::stable_sort(seeds, {}, [](const Engine::Ref<TreeData>& each) { return each->name; });
    // Without a template the seeds are still collected but get no buttons. Each new button is
    // given its seed straight after it is cloned.
    if (const SeedSelectorButton* button = seedButtonTemplate.Get())
        for (const Engine::Ref<TreeData>& each : seeds)
            Engine::Instantiate(*button, list).Initialize(each.Get());
    // Shows the description of a seed chosen before the list was built, for which no further
    // signal may come.
    OnSeedContextChange();
}

void SeedSelector::OnSeedContextChange() {
    TreeData* seed = ChosenSeed(seedContext.Get());
    // With no seed chosen the previous description stays.
    if (Engine::Text* text = description.Get(); text && seed) text->text = seed->Description();
}

void SeedSelector::PlantSelected() {
    TreeData* seed = ChosenSeed(seedContext.Get());
    LevelNode* plot = levelContext ? levelContext->GetContext<LevelNode>() : nullptr;
    // Either one missing stops the planting and the start event together, so no game starts on a
    // plot without a tree from here.
    if (!seed || !plot) {
        Engine::Log::Error("{}: planting needs a chosen seed and a selected plot", GetSceneObject().Path());
        return;
    }
    // Planting comes before the event, so that its listeners run with the seed already handed to
    // the plot.
    plot->AddTree(seed);
    if (Ostrello::GlobalEvent* started = startGameEvent.Get()) started->InvokeGlobal();
}
