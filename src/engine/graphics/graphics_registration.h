#pragma once

namespace Engine {

class ContentLibrary;

/// Describes the drawing assets and components.
void RegisterGraphicsTypes();
/// Pictures (.svg, .png) become sprites and programs (.glsl) shaders when content loads.
void AddGraphicsImporters(ContentLibrary& content);

}  // namespace Engine
