#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/content/bundle_error.h"

namespace Engine {

/// Downloaded bundle files in a folder of the caller's, by address and version, so that a version
/// fetched once is not fetched again. It touches only files of its own naming in that folder.
class BundleCache {
public:
    explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// The cached file, when this version of the address has been put.
    std::optional<std::filesystem::path> Get(std::string_view address, std::uint32_t version) const;
    /// Stores `bytes` so that a crash leaves either the old file or the new one, never a part;
    /// returns the file. Throws `BundleError` when the folder cannot be written.
    std::filesystem::path Put(std::string_view address, std::uint32_t version, std::string_view bytes);
    void Remove(std::string_view address, std::uint32_t version);
    /// Removes the versions of `address` below `version`.
    void RemoveOlderVersions(std::string_view address, std::uint32_t version);
    void Clear();

private:
    std::filesystem::path FileFor(std::string_view address, std::uint32_t version) const;

    std::filesystem::path folder_;
};

}  // namespace Engine
