#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/render/shader_program.h"

namespace Engine {

/// A drawing program from a GLSL file of content, compiled when first drawn with. A file that does
/// not compile names its line in an error and draws in a placeholder colour.
class Shader : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);
    static std::unique_ptr<Shader> FromBytes(std::string_view contentPath, std::string_view source);

    Shader();
    ~Shader() override;

    /// Null when nothing can draw.
    const ShaderProgram* Program();
    const std::string& Source() const { return source_; }

private:
    std::string source_;
    std::unique_ptr<ShaderProgram> program_;
};

}  // namespace Engine
