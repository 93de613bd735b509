/*
 * Converts the bundle list between memory and JSON, and finds entries by path with a linear scan.
 * Parse is strict: one bad member rejects the whole text with an exception, so a caller gets a
 * complete list or none. ToJson writes the same members that Parse requires.
 */
#include "foundation/content/asset_list.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/content/bundle_manifest.h"

namespace Ostrello {
namespace {

// Compares as 64 bits before narrowing, so that 4294967296 is refused instead of being cut to 0;
// missing, negative and fractional values are refused too.
std::uint32_t ReadVersion(const nlohmann::json& object, const char* member) {
    auto found = object.find(member);
    if (found == object.end() || !found->is_number_unsigned() ||
        found->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        throw std::runtime_error(std::string("asset list: \"") + member +
                                 "\" is not an unsigned 32-bit number");
    return found->get<std::uint32_t>();
}

std::string ReadText(const nlohmann::json& object, const char* member) {
    auto found = object.find(member);
    if (found == object.end() || !found->is_string())
        throw std::runtime_error(std::string("asset list: \"") + member + "\" is not text");
    return found->get<std::string>();
}

}  // namespace

// Only the file name is searched, so a dot in a folder does not count: "v1.2/trees" gives an empty
// text. The last dot wins: "a.b.patch" gives ".patch".
std::string PathExtension(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = file.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(file.substr(dot));
}

AssetList::AssetList(const Engine::BundleManifest& manifest) {
    for (const auto& bundle : manifest.Bundles())
        list.push_back({bundle.name, PathExtension(bundle.name), 0});
}

// Returns a copy, so changing the result leaves the list as it was.
AssetBundleInformation AssetList::Find(std::string_view path) const {
    for (const auto& entry : list)
        if (entry.path == path) return entry;
    return {std::string(path), PathExtension(path), 0};
}

void AssetList::SetVersion(std::string_view path, std::uint32_t version) {
    for (auto& entry : list) {
        if (entry.path == path) {
            entry.version = version;
            return;
        }
    }
    list.push_back({std::string(path), PathExtension(path), version});
}

AssetList AssetList::Parse(std::string_view json) {
    // With exceptions switched off, a syntax error comes back as a discarded value, which lets it
    // be reported as the same runtime_error as other bad input.
    nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) throw std::runtime_error("asset list: not a JSON object");
    AssetList result;
    result.manifestVersion = ReadVersion(root, "manifestVersion");
    auto entries = root.find("list");
    if (entries == root.end() || !entries->is_array())
        throw std::runtime_error("asset list: \"list\" is not a list");
    for (const auto& entry : *entries) {
        if (!entry.is_object()) throw std::runtime_error("asset list: an entry is not an object");
        result.list.push_back(
            {ReadText(entry, "path"), ReadText(entry, "variant"), ReadVersion(entry, "version")});
    }
    return result;
}

std::string AssetList::ToJson() const {
    // The ordered type keeps the members in insertion order, where plain nlohmann::json would sort
    // them by name.
    nlohmann::ordered_json root;
    root["manifestVersion"] = manifestVersion;
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const auto& entry : list) {
        nlohmann::ordered_json item;
        item["path"] = entry.path;
        item["variant"] = entry.variant;
        item["version"] = entry.version;
        entries.push_back(std::move(item));
    }
    root["list"] = std::move(entries);
    return root.dump();
}

}  // namespace Ostrello
