#include "app/registration.h"

#include "engine/registration.h"
#include "foundation/registration.h"

namespace Ambergrove {

void RegisterEverything() {
    Engine::RegisterEngineTypes();
    Ostrello::RegisterFoundationTypes();
}

}  // namespace Ambergrove
