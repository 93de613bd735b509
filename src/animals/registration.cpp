#include "animals/registration.h"

#include "engine/object/type_registry.h"

void RegisterAnimalTypes() {}
