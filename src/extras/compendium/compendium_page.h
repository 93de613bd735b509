#pragma once

#include "engine/object/ref.h"
#include "foundation/display/display_behaviour.h"

namespace Ostrello {
class Entity;
}
class CompendiumButton;

/// One page of the compendium: a button for every seed or animal below its kind, in the order of
/// their asset names, made once the keys are ready.
class CompendiumPage : public Ostrello::DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CompendiumPage>& type);

    /// Fills the page, once.
    void InitializePage();

    Engine::Ref<Ostrello::Entity> type;
    Engine::Ref<CompendiumButton> buttonTemplate;
    Engine::Ref<Engine::SceneObject> container;

protected:
    void OnCreated() override;

private:
    bool filled_ = false;
};
