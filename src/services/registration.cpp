#include "services/registration.h"

#include "engine/object/type_registry.h"
namespace Ostrello {

void RegisterServicesTypes() {}

}  // namespace Ostrello
