#include "app/registration.h"

#include "engine/registration.h"

namespace Ambergrove {

void RegisterEverything() { Engine::RegisterEngineTypes(); }

}  // namespace Ambergrove
