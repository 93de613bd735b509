#pragma once

namespace Engine {

class ContentLibrary;

/// Describes the engine's own classes; the application calls it once before anything loads.
void RegisterEngineTypes();
/// Lets content hold the engine's kinds of files: pictures, programs and sounds.
void AddEngineImporters(ContentLibrary& content);

}  // namespace Engine
