/*
 * Shows one entity as a button, with icon, name and background in a locked or unlocked look, and
 * passes that entity to a context when selected. Initialize takes the entity and redraws; enabling
 * repeats it for the entity already held, so a changed lock state shows.
 */
#include "extras/compendium/compendium_button.h"

#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/entities/entity.h"

void CompendiumButton::Describe(Engine::TypeBuilder<CompendiumButton>& type) {
    type.Field("icon", &CompendiumButton::icon)
        .Field("nameText", &CompendiumButton::nameText)
        .Field("bgImage", &CompendiumButton::bgImage)
        .Field("lockedMaterial", &CompendiumButton::lockedMaterial)
        .Field("lockedColor", &CompendiumButton::lockedColor)
        .Field("normalColor", &CompendiumButton::normalColor)
        .Field("context", &CompendiumButton::context)
        .Field("entity", &CompendiumButton::entity)
        .Method("Initialize", &CompendiumButton::Initialize)
        .Method("Select", &CompendiumButton::Select);
}

void CompendiumButton::OnCreated() {
    button = GetComponent<Engine::Button>();
    TakeDefaultTextColor();
}

void CompendiumButton::OnEnabled() {
    if (entity) Initialize(entity.Get());
}

void CompendiumButton::TakeDefaultTextColor() {
    // The colour is taken once only: read again after a locked entity was shown, it would be the
    // white set by Initialize.
    if (tookTextColor_ || !nameText) return;
    defaultTextColor = nameText->color;
    tookTextColor_ = true;
}

void CompendiumButton::Initialize(Ostrello::Entity* shown) {
    // This comes before the colour is overwritten below, in case Initialize runs ahead of
    // OnCreated.
    TakeDefaultTextColor();
    entity = shown;
    // With null the old picture stays, but Select no longer does anything.
    if (!shown) return;
    bool unlocked = shown->IsUnlocked();
    if (icon) {
        // A locked entity keeps its own sprite; the material alone changes its look.
        icon->sprite = shown->GetData<Engine::Sprite*>("Icon", nullptr);
        icon->material =
            unlocked ? shown->GetData<Engine::Material*>("Material", nullptr) : lockedMaterial.Get();
    }
    if (bgImage) bgImage->color = unlocked ? normalColor : lockedColor;
    if (nameText) {
        nameText->text = unlocked ? shown->Name() : LOCKED_TEXT;
        nameText->color = unlocked ? defaultTextColor : Engine::Color{1, 1, 1, 1};
    }
}

void CompendiumButton::Select() {
    if (context && entity) context->SetObject(entity.Get());
}
