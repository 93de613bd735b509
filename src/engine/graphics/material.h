#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/maths.h"
#include "engine/content/asset.h"
#include "engine/object/ref.h"
#include "engine/render/property_table.h"

namespace Engine {

class Shader;
class ShaderProgram;
class Texture2D;

/// A named float of a material, as content writes it.
struct MaterialFloat {
    static void Describe(TypeBuilder<MaterialFloat>& type);
    std::string name;
    float value = 0;
};
/// A named colour (or four-vector) of a material.
struct MaterialColor {
    static void Describe(TypeBuilder<MaterialColor>& type);
    std::string name;
    Color value = Color::White;
};
/// A named texture of a material.
struct MaterialTexture {
    static void Describe(TypeBuilder<MaterialTexture>& type);
    std::string name;
    Ref<Texture2D> value;
};

/// How something is drawn: a shader and the values of its named properties. Renderers share a
/// material from content; one that changes its own values first takes a copy of it.
class Material : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, Vector4 value);
    Vector4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, Texture2D* texture);
    Texture2D* GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    /// The program to draw with; null for the device's sprite program.
    const ShaderProgram* Program() const;
    /// The values as the device reads them, rebuilt when they changed.
    const PropertyTable& Properties();

    Ref<Shader> shader;  // none: textured, tinted quads
    Ref<Texture2D> mainTexture;
    Color color = Color::White;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialTexture> textures;

private:
    PropertyTable table_;
    std::uint64_t builtFrame_ = UINT64_MAX;
    std::uint64_t builtVersion_ = 0;
    std::uint64_t version_ = 1;
};

}  // namespace Engine
