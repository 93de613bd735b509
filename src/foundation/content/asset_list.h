#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class BundleManifest;
}

namespace Ostrello {

/// One content bundle as the list of bundles records it.
struct AssetBundleInformation {
    std::string path;     // the bundle's name as the manifest lists it, folders included
    std::string variant;  // its extension with the dot (".patch"), or empty
    std::uint32_t version = 0;
};

/// The list of content bundles and their versions, kept on the device as "AssetList.json" and
/// offered by the server in the same form. Stored format: {"manifestVersion": N, "list":
/// [{"path": ..., "variant": ..., "version": N}]}, members in that order, written compactly.
struct AssetList {
    AssetList() = default;
    /// One entry per bundle of the manifest, in its order, at version 0.
    explicit AssetList(const Engine::BundleManifest& manifest);

    /// The first entry with that path; else a new entry {path, its extension, 0}, not added.
    AssetBundleInformation Find(std::string_view path) const;
    /// Sets the first entry's version, or appends an entry when the path is not listed.
    void SetVersion(std::string_view path, std::uint32_t version);

    /// Throws `std::runtime_error` for text that is not such a list.
    static AssetList Parse(std::string_view json);
    std::string ToJson() const;

    std::uint32_t manifestVersion = 0;
    std::vector<AssetBundleInformation> list;
};

/// The extension of a path's file name, with its dot ("trees.patch" gives ".patch"), or empty.
std::string PathExtension(std::string_view path);

}  // namespace Ostrello
