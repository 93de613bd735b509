#include "foundation/registration.h"

#include "engine/object/type_registry.h"
#include "engine/startup_hooks.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/application_pause_events.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/dispatcher.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/application/initializable.h"
#include "foundation/application/updating_behaviour.h"
#include "foundation/content/asset_manager.h"
#include "foundation/content/asset_packer.h"
#include "foundation/display/display_behaviour.h"
#include "foundation/display/sequence_display.h"
#include "foundation/display/sequence_manager.h"
#include "foundation/keys/key_field.h"
#include "foundation/keys/state_key.h"

namespace Ostrello {

void RegisterFoundationTypes() {
    using Engine::Component;
    using Engine::TypeRegistry;

    TypeRegistry::AddEnum<InitializeMethod>("InitializeMethod", {{"Created", InitializeMethod::Created},
                                                                 {"Started", InitializeMethod::Started},
                                                                 {"Enabled", InitializeMethod::Enabled},
                                                                 {"None", InitializeMethod::None}});
    TypeRegistry::AddEnum<UpdateMethod>("UpdateMethod", {{"Frame", UpdateMethod::Frame},
                                                         {"PhysicsStep", UpdateMethod::PhysicsStep},
                                                         {"LateFrame", UpdateMethod::LateFrame},
                                                         {"None", UpdateMethod::None}});

    TypeRegistry::Add<ApplicationManager, Component>("ApplicationManager");
    TypeRegistry::Add<ApplicationPauseEvents, Component>("ApplicationPauseEvents");
    TypeRegistry::Add<Dispatcher, Component>("Dispatcher");
    TypeRegistry::Add<CacheBehaviour, Component>("CacheBehaviour");
    TypeRegistry::Add<FastBehaviour, Component>("FastBehaviour");
    TypeRegistry::Add<UpdatingBehaviour, Component>("UpdatingBehaviour");

    TypeRegistry::Add<AssetManager, Component>("AssetManager");
    TypeRegistry::Add<AssetPacker, Component>("AssetPacker");
    TypeRegistry::Add<Key, Engine::Asset>("Key");
    TypeRegistry::Add<StateKey, Key>("StateKey");
    TypeRegistry::AddRecord<KeyField>("KeyField");

    TypeRegistry::Add<DisplayBehaviour, CacheBehaviour>("DisplayBehaviour");
    TypeRegistry::Add<SequenceDisplay, DisplayBehaviour>("SequenceDisplay");
    TypeRegistry::Add<SequenceManager, Component>("SequenceManager");

    // No hook depends on another's order: each waits through the moments it needs.
    Engine::StartupHooks::Add("AssetManager.Initialize", [] { AssetManager::Initialize(); });
    Engine::StartupHooks::Add("Key.Run", [] { Key::Run(); });
    Engine::StartupHooks::Add("DisplayBehaviour.Initialize", [] { DisplayBehaviour::Initialize(); });
}

}  // namespace Ostrello
