/*
 * Asks the device to collect memory on a schedule set by the mode, checked in each frame. Only the
 * staggered mode also allocates at creation.
 */
#include "services/settings/memory_management.h"

#include <memory>
#include <vector>

#include "engine/device.h"
#include "engine/scene/time.h"
#include "foundation/application/application_manager.h"

namespace Ostrello {

void MemoryManagement::Describe(Engine::TypeBuilder<MemoryManagement>& type) {
    type.Field("memoryManagementMode", &MemoryManagement::memoryManagementMode)
        .Field("memoryManagementRate", &MemoryManagement::memoryManagementRate)
        .Field("memoryHeapSize", &MemoryManagement::memoryHeapSize);
}

void MemoryManagement::OnCreated() {
    Component::OnCreated();
    if (memoryManagementMode != MemeoryManagementMode::STAGGERED || memoryHeapSize <= 0) return;
    // Grows the heap once, so that later frames find room without asking the system.
    std::vector<std::unique_ptr<char[]>> blocks(static_cast<std::size_t>(memoryHeapSize));
    // All blocks are alive together before the vector frees them on return, so the heap must hold
    // size times count at once: the default 1024 makes 1024 blocks of 1024 bytes, 1 MiB.
    for (auto& block : blocks) block = std::make_unique<char[]>(static_cast<std::size_t>(memoryHeapSize));
}

void MemoryManagement::OnFrame() {
    switch (memoryManagementMode) {
        case MemeoryManagementMode::SMOOTH:
            // A rate of 30 collects at frames 30, 60 and so on. The test for a positive rate comes
            // first, since zero would divide by zero and a negative rate would become a huge
            // unsigned number.
            if (memoryManagementRate > 0 &&
                Engine::Time::FrameCount() % static_cast<std::uint64_t>(memoryManagementRate) == 0)
                Engine::Device::Current().CollectMemory();
            break;
        case MemeoryManagementMode::STAGGERED:
            if (ApplicationManager::paused()) Engine::Device::Current().CollectMemory();
            break;
        case MemeoryManagementMode::NONE:
            break;
    }
}

}  // namespace Ostrello
