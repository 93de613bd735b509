#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

struct ZipEntry {
    std::string name;
    std::string data;
    bool link = false;  // stored as a symbolic link to `data`
};

/// A zip archive in memory, entries in the given order.
std::string BuildZip(const std::vector<ZipEntry>& entries);

/// A content bundle: its "bundle.json" followed by `files`.
std::string BuildBundle(const std::string& name, std::uint32_t version,
                        const std::vector<std::string>& dependencies, const std::vector<ZipEntry>& files);

}  // namespace Testing
