#include "interaction/registration.h"

#include "engine/object/type_registry.h"
namespace Ostrello {

void RegisterInteractionTypes() {}

}  // namespace Ostrello
