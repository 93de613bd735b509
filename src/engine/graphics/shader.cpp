/*
 * Holds shader source as text and builds the program from it on the first Program() call that
 * finds a graphics device, then returns that same program.
 */
#include "engine/graphics/shader.h"

#include "engine/graphics/graphics_context.h"

namespace Engine {

void Shader::Describe(TypeBuilder<Shader>&) {}

Shader::Shader() = default;
Shader::~Shader() = default;

std::unique_ptr<Shader> Shader::FromBytes(std::string_view contentPath, std::string_view source) {
    auto shader = std::make_unique<Shader>();
    shader->source_ = std::string(source);
    AssetHooks::SetContentPath(*shader, std::string(contentPath));
    return shader;
}

const ShaderProgram* Shader::Program() {
    GraphicsContext& context = GraphicsContext::Current();
    // Nothing is stored here, so a call made once a device exists still compiles.
    if (!context.device) return nullptr;
    if (!program_)
        program_ = std::make_unique<ShaderProgram>(
            ShaderProgram::FromSource(*context.device, source_, ContentPath()));
    return program_.get();
}

}  // namespace Engine
