#include "garden/registration.h"

#include "engine/object/type_registry.h"

void RegisterGardenTypes() {}
