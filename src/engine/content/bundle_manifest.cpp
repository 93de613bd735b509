/*
 * Parses the manifest text into a list of uniquely named entries, then answers lookups by name and
 * works out the order in which bundles must load. Parsing checks each entry on its own; whether
 * its dependencies exist, or form a cycle, only shows when a load order is asked for. The results
 * of both queries point into the manifest's own list, so they must not outlive it.
 */
#include "engine/content/bundle_manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/content/bundle_archive.h"
#include "engine/content/bundle_info_json.h"

namespace Engine {
namespace {

// The index counts from zero and only serves the error messages, since an entry may have no usable
// name.
BundleManifestEntry ParseEntry(const nlohmann::json& json, std::size_t index) {
    std::string context = "manifest: bundle " + std::to_string(index);
    BundleManifestEntry entry{ReadBundleInfo(json, context)};
    auto file = json.find("file");
    if (file == json.end() || !file->is_string() || !IsSafeContentPath(file->get<std::string>())) {
        throw BundleError(context + ": \"file\" is not a relative path");
    }
    entry.file = file->get<std::string>();
    return entry;
}

}  // namespace

BundleManifest BundleManifest::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // turns into a `BundleError`.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw BundleError("manifest: not a JSON object");
    auto bundles = json.find("bundles");
    if (bundles == json.end() || !bundles->is_array()) throw BundleError("manifest: no \"bundles\" list");
    BundleManifest manifest;
    for (const auto& item : *bundles) {
        BundleManifestEntry entry = ParseEntry(item, manifest.bundles_.size());
        if (manifest.Find(entry.name))
            throw BundleError("manifest: bundle \"" + entry.name + "\" is listed twice");
        manifest.bundles_.push_back(std::move(entry));
    }
    return manifest;
}

const BundleManifestEntry* BundleManifest::Find(std::string_view name) const {
    auto it =
        std::find_if(bundles_.begin(), bundles_.end(), [name](const auto& b) { return b.name == name; });
    return it == bundles_.end() ? nullptr : &*it;
}

std::vector<const BundleManifestEntry*> BundleManifest::LoadOrder(
    const std::vector<std::string>& names) const {
    enum class Mark : std::uint8_t { Visiting, Done };
    std::unordered_map<const BundleManifestEntry*, Mark> marks;
    std::vector<const BundleManifestEntry*> order;
    // The names from a root down to the bundle being visited, to show a cycle.
    std::vector<std::string> path;

    auto visit = [&](auto& self, const std::string& name) -> void {
        const BundleManifestEntry* entry = Find(name);
        if (!entry) {
            std::string neededBy = path.empty() ? "" : " (needed by \"" + path.back() + "\")";
            throw BundleError("manifest: no bundle \"" + name + "\"" + neededBy);
        }
        // Done means the bundle is already in the order, as when two bundles share a dependency.
        // Visiting means the walk has come back to a bundle whose dependencies are still open,
        // which is a cycle.
        auto mark = marks.find(entry);
        if (mark != marks.end()) {
            if (mark->second == Mark::Done) return;
            std::string cycle;
            // Leaves out the names that only lead to the cycle: with a path of a, b, c and c
            // needing b, the message shows b -> c -> b.
            auto start = std::find(path.begin(), path.end(), name);
            for (auto it = start; it != path.end(); ++it) cycle += *it + " -> ";
            throw BundleError("manifest: bundles depend on each other: " + cycle + name);
        }
        marks.emplace(entry, Mark::Visiting);
        path.push_back(name);
        for (const std::string& dependency : entry->dependencies) self(self, dependency);
        path.pop_back();
        marks[entry] = Mark::Done;
        // Appended after its dependencies: asking for garden, which needs base, gives base,
        // garden.
        order.push_back(entry);
    };
    for (const std::string& name : names) visit(visit, name);
    return order;
}

}  // namespace Engine
