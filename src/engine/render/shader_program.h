#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/property_id.h"

namespace Engine {

class GraphicsDevice;

enum class UniformType : std::uint8_t { Float, Vec2, Vec3, Vec4, Mat4, Sampler, Unsupported };

/// A uniform of a linked program, found by asking the driver.
struct UniformInfo {
    std::string name;
    PropertyId id;
    UniformType type = UniformType::Unsupported;
    int location = -1;
    int textureUnit = -1;  // for samplers only
};

/// A linked GLSL ES 3.00 program whose uniforms are read as named properties.
///
/// Source layout: one text holds both stages. A line `--- vertex` starts the vertex stage and a line
/// `--- fragment` the fragment stage; text before the first marker is shared by both. A marker
/// `--- vertex sprite` stands for the sprites' own vertex stage (giving `vertexColor`, `uv` and the
/// world position `world`), and
/// `--- vertex screen` for that of a pass over a whole target (giving `uv`). The loader
/// puts `#version 300 es` in front (the file must not) and a default `precision highp float;`.
/// Vertex attributes are named `position` (vec3), `normal` (vec3), `color` (vec4), `uv0` and `uv1`
/// (vec2). The queue sets `modelMatrix`; cameras set `viewProjection` among the global properties.
class ShaderProgram {
public:
    /// Logs `fileName:line: message` for each compile error, or `fileName: link error`, and then
    /// gives a program that draws everything magenta.
    static ShaderProgram FromSource(GraphicsDevice& device, std::string_view source,
                                    std::string_view fileName);
    ~ShaderProgram();
    ShaderProgram(ShaderProgram&& other) noexcept;
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;

    std::span<const UniformInfo> Uniforms() const { return uniforms_; }
    const UniformInfo* FindUniform(PropertyId id) const;
    bool IsPlaceholder() const { return placeholder_; }
    const std::string& FileName() const { return fileName_; }
    unsigned GlName() const { return program_; }

private:
    ShaderProgram() = default;

    unsigned program_ = 0;
    std::vector<UniformInfo> uniforms_;
    std::string fileName_;
    bool placeholder_ = false;
};

}  // namespace Engine
