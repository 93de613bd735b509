#include "extras/registration.h"

#include "engine/object/type_registry.h"

void RegisterExtrasTypes() {}
