#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/bundle_archive.h"

namespace Engine {

/// One bundle as the manifest lists it: what the bundle says of itself (its direct dependencies),
/// and where it is.
struct BundleManifestEntry : BundleInfo {
    std::string file{};  // a safe content path, relative to the manifest's address
};

/// The list of bundles that a server offers, read from its JSON text:
/// {"bundles": [{"name": "garden", "file": "garden.zip", "version": 3, "dependencies": ["base"]}]}
class BundleManifest {
public:
    /// Throws `BundleError` for text that is not such a list, or that names a bundle twice.
    static BundleManifest Parse(std::string_view json);

    /// In the manifest's order.
    const std::vector<BundleManifestEntry>& Bundles() const { return bundles_; }
    const BundleManifestEntry* Find(std::string_view name) const;

    /// The named bundles and everything they depend on, each once, every bundle after its
    /// dependencies. Throws `BundleError` naming an unknown bundle or a cycle.
    std::vector<const BundleManifestEntry*> LoadOrder(const std::vector<std::string>& names) const;

private:
    std::vector<BundleManifestEntry> bundles_;
};

}  // namespace Engine
