/*
 * Gathers the registration of the libraries and the application's own type into one call, then
 * adds the start-up hooks.
 */
#include "app/registration.h"

#include "animals/registration.h"
#include "app/kept_template.h"
#include "app/store_notice.h"
#include "backend/registration.h"
#include "engine/registration.h"
#include "engine/startup_hooks.h"
#include "extras/registration.h"
#include "foundation/registration.h"
#include "garden/registration.h"
#include "interaction/registration.h"
#include "services/registration.h"

namespace Ambergrove {

void RegisterEverything() {
    Engine::RegisterEngineTypes();
    Ostrello::RegisterFoundationTypes();
    Ostrello::RegisterServicesTypes();
    Ostrello::RegisterInteractionTypes();
    Ostrello::RegisterBackendTypes();
    RegisterGardenTypes();
    RegisterAnimalTypes();
    RegisterExtrasTypes();
    Engine::TypeRegistry::Add<StoreNotice, Engine::Component>("StoreNotice");
    // The hooks are handed over as functions and not called here. Both place templates, and the
    // components in those can only be built from types registered by then.
    Engine::StartupHooks::Add("store notice", &StoreNotice::PlaceIfNeeded);
    Engine::StartupHooks::Add("backend", &PlaceBackend);
}

}  // namespace Ambergrove
