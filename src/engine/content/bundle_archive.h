#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/bundle_error.h"

namespace Engine {

/// What a bundle says of itself in its "bundle.json".
struct BundleInfo {
    std::string name;
    std::uint32_t version = 0;
    std::vector<std::string> dependencies;  // bundle names
};

/// Bounds on what a bundle may unpack to, so that a small download cannot fill memory.
struct BundleLimits {
    std::uint64_t maxEntryBytes = std::uint64_t{64} << 20;
    std::uint64_t maxTotalBytes = std::uint64_t{512} << 20;
    std::uint64_t maxEntries = 20'000;
};

/// Whether `path` is a relative content path that stays below its root: not empty, no leading
/// "/", no empty, "." or ".." segment, no backslash and no NUL.
bool IsSafeContentPath(std::string_view path);

/// A downloadable content bundle: a zip archive of content files named by their content paths
/// ("assets/nutrients/water.yaml"), with a "bundle.json" describing it. Opening checks every entry,
/// so an archive that opens is safe to read; reading is for one thread at a time.
class BundleArchive {
public:
    /// The name of the description inside the archive; it is not one of the entries.
    static constexpr std::string_view InfoEntry = "bundle.json";

    /// Throw `BundleError` when the archive is corrupt, exceeds `limits`, or holds an entry that
    /// is a link or whose name is not a safe content path.
    static BundleArchive FromMemory(std::string bytes, const BundleLimits& limits = {});
    static BundleArchive FromFile(const std::filesystem::path& path, const BundleLimits& limits = {});

    BundleArchive(BundleArchive&&) noexcept;
    BundleArchive& operator=(BundleArchive&&) noexcept;
    ~BundleArchive();

    const BundleInfo& Info() const { return info_; }
    /// Content paths in the archive's order; folders are left out.
    const std::vector<std::string>& Entries() const { return entries_; }
    bool Contains(std::string_view path) const;
    /// The entry's bytes; throws `BundleError` for an unknown entry or corrupt data.
    std::string Read(std::string_view path) const;

private:
    struct Zip;

    explicit BundleArchive(std::unique_ptr<Zip> zip);

    std::unique_ptr<Zip> zip_;
    BundleInfo info_;
    std::vector<std::string> entries_;
};

}  // namespace Engine
