#include "foundation/registration.h"

#include "engine/object/type_registry.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/application_pause_events.h"
#include "foundation/application/cache_behaviour.h"
#include "foundation/application/dispatcher.h"
#include "foundation/application/fast_behaviour.h"
#include "foundation/application/initializable.h"
#include "foundation/application/updating_behaviour.h"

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
}

}  // namespace Ostrello
