#pragma once

#include <filesystem>

namespace Engine {

class ContentLibrary;

/// Describes the engine's own classes; the application calls it once before anything loads.
void RegisterEngineTypes();
/// Lets content hold the engine's kinds of files: pictures, programs and sounds. Note lists are
/// played from the renderings made ahead of time in `renderedSounds` where one matches, and are
/// rendered as they load otherwise.
void AddEngineImporters(ContentLibrary& content, const std::filesystem::path& renderedSounds = {});

}  // namespace Engine
