/*
 * Turns one parsed JSON object into a `BundleInfo`, checking each field's presence and type before
 * it is read. The first problem ends the read with an exception, so a caller never receives a
 * half-filled result.
 */
#include "engine/content/bundle_info_json.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace Engine {

BundleInfo ReadBundleInfo(const nlohmann::json& object, const std::string& context) {
    auto fail = [&context](const std::string& why) { return BundleError(context + ": " + why); };
    if (!object.is_object()) throw fail("not a JSON object");
    BundleInfo info;
    auto name = object.find("name");
    if (name == object.end() || !name->is_string() || name->get<std::string>().empty()) {
        throw fail("no \"name\"");
    }
    info.name = name->get<std::string>();
    auto version = object.find("version");
    // Negative and fractional numbers fail the unsigned test, and 4294967296 fails the limit; the
    // test comes first so that the 64-bit read only sees an unsigned number.
    if (version == object.end() || !version->is_number_unsigned() ||
        version->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
        throw fail("\"version\" is not an unsigned 32-bit number");
    }
    info.version = version->get<std::uint32_t>();
    // A missing list means no dependencies, but a null one is an error.
    if (auto dependencies = object.find("dependencies"); dependencies != object.end()) {
        if (!dependencies->is_array()) throw fail("\"dependencies\" is not a list");
        for (const auto& dependency : *dependencies) {
            if (!dependency.is_string()) throw fail("a dependency is not a name");
            info.dependencies.push_back(dependency.get<std::string>());
        }
    }
    return info;
}

}  // namespace Engine
