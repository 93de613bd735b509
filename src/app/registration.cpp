#include "app/registration.h"

#include "animals/registration.h"
#include "backend/registration.h"
#include "engine/registration.h"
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
}

}  // namespace Ambergrove
