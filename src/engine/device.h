#pragma once

#include <string>

namespace Engine {

/// What the game asks of the device beyond its screen: to end the app, and what runtime it runs
/// on. One per run (`World::RunStatic`); the frame loop ends when `quitRequested` is set.
struct Device {
    bool quitRequested = false;
    /// How often `CollectMemory` has run in this run.
    int memoryCollections = 0;

    /// Gives the memory that the program has freed back to the system.
    void CollectMemory();

    /// The current run's device.
    static Device& Current();
    /// Names the runtime and its version, for diagnostics.
    static std::string RuntimeVersion();
};

}  // namespace Engine
