#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/bundle_archive.h"

namespace Engine {

/// Reads the name, version and dependencies that a bundle's description and its manifest entry
/// share; throws `BundleError` starting with `context`. Only for the sources that read JSON.
BundleInfo ReadBundleInfo(const nlohmann::json& object, const std::string& context);

}  // namespace Engine
