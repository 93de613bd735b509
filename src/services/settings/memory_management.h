#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Ostrello {

/// When the run gives memory back: never, every `memoryManagementRate` frames, or in every frame
/// while the application is paused (after growing the heap once at the start).
class MemoryManagement : public Engine::Component {
public:
    enum class MemeoryManagementMode : std::int32_t { NONE = 0, SMOOTH = 1, STAGGERED = 2 };

    static void Describe(Engine::TypeBuilder<MemoryManagement>& type);

    MemeoryManagementMode memoryManagementMode = MemeoryManagementMode::NONE;
    int memoryManagementRate = 30;  // frames; 0 or less collects nothing
    int memoryHeapSize = 1024;      // blocks of this many bytes, and their count

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace Ostrello
