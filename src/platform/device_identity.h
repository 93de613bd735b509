#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// What the game tells about the device and itself: a random id that stays with the data folder,
/// the operating system, and the application's id and version.
struct DeviceIdentity {
    std::string deviceId;         // 32 lowercase hexadecimal digits
    std::string operatingSystem;  // e.g. "Linux 6.1.0-18-amd64 x86_64"
    std::string applicationId;
    std::string version;

    /// Reads the id kept in `dataFolder`, or makes one from the system's cryptographic source and
    /// keeps it there. An id that cannot be kept serves this run, with a warning.
    static DeviceIdentity Load(const std::filesystem::path& dataFolder, std::string applicationId,
                               std::string version);

    /// The name of the file in the data folder. Stored format: the id, then a newline.
    static constexpr const char* FileName = "device_id";
};

}  // namespace Engine
