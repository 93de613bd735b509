/*
 * Reaches the run's device through the current world, counts memory collections while asking the C
 * library to release free heap memory, and formats the compiler version.
 */
#include "engine/device.h"

#include <malloc.h>

#include <fmt/format.h>

#include "engine/scene/world.h"

namespace Engine {

Device& Device::Current() { return World::Current().RunStatic<Device>(); }

void Device::CollectMemory() {
    ++memoryCollections;
    malloc_trim(0);
}

std::string Device::RuntimeVersion() {
    return fmt::format("C++ {} (compiler {}.{})", __cplusplus, __GNUC__, __GNUC_MINOR__);
}

}  // namespace Engine
