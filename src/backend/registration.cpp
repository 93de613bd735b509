#include "backend/registration.h"

#include "engine/object/type_registry.h"
namespace Ostrello {

void RegisterBackendTypes() {}

}  // namespace Ostrello
