/*
 * Stores a material's named values in editable lists and turns them into the property table that
 * drawing reads. Setters change an entry or append one and raise `version_`; `Properties` compares
 * that number and the frame with those of its last build to decide whether the table still holds.
 * The names "color" and "mainTexture" stand for fields of their own instead of list entries.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/graphics/graphics_context.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture_2d.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

// A linear search by exact name, in which the first match wins. The pointer leads into the vector,
// so it must not be kept across a `push_back`.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, std::string_view property) {
    for (Entry& entry : entries)
        if (entry.name == property) return &entry;
    return nullptr;
}
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::string_view property) {
    for (const Entry& entry : entries)
        if (entry.name == property) return &entry;
    return nullptr;
}

Vector4 ToVector(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

void MaterialFloat::Describe(TypeBuilder<MaterialFloat>& type) {
    type.Field("name", &MaterialFloat::name).Field("value", &MaterialFloat::value);
}
void MaterialColor::Describe(TypeBuilder<MaterialColor>& type) {
    type.Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
}
void MaterialTexture::Describe(TypeBuilder<MaterialTexture>& type) {
    type.Field("name", &MaterialTexture::name).Field("value", &MaterialTexture::value);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader)
        .Field("mainTexture", &Material::mainTexture)
        .Field("color", &Material::color)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("textures", &Material::textures);
}

void Material::SetFloat(std::string_view property, float value) {
    if (MaterialFloat* entry = FindEntry(floats, property))
        entry->value = value;
    else
        floats.push_back({std::string(property), value});
    // Raised even when the value is unchanged, so each setter call costs a rebuild at the next
    // `Properties`; several calls before it still cost only one.
    ++version_;
}

float Material::GetFloat(std::string_view property) const {
    const MaterialFloat* entry = FindEntry(floats, property);
    return entry ? entry->value : 0.0f;
}

void Material::SetColor(std::string_view property, Color value) {
    // Without this case the value would land in the list, where `GetColor`, which reads the field
    // for this name, would not find it.
    if (property == "color") {
        color = value;
    } else if (MaterialColor* entry = FindEntry(colors, property)) {
        entry->value = value;
    } else {
        colors.push_back({std::string(property), value});
    }
    ++version_;
}

Color Material::GetColor(std::string_view property) const {
    if (property == "color") return color;
    const MaterialColor* entry = FindEntry(colors, property);
    return entry ? entry->value : Color{};
}

// Vectors share storage with colours, component by component (x as r, w as a), so a vector set
// under "color" changes the tint and `GetColor` can read any vector back.
void Material::SetVector(std::string_view property, Vector4 value) {
    SetColor(property, {value.x, value.y, value.z, value.w});
}

Vector4 Material::GetVector(std::string_view property) const { return ToVector(GetColor(property)); }

void Material::SetTexture(std::string_view property, Texture2D* texture) {
    if (property == "mainTexture") {
        mainTexture = texture;
    } else if (MaterialTexture* entry = FindEntry(textures, property)) {
        entry->value = texture;
    } else {
        textures.push_back({std::string(property), texture});
    }
    ++version_;
}

Texture2D* Material::GetTexture(std::string_view property) const {
    if (property == "mainTexture") return mainTexture.Get();
    const MaterialTexture* entry = FindEntry(textures, property);
    return entry ? entry->value.Get() : nullptr;
}

// The two built-in names count as present even when `mainTexture` is null. Floats, colours and
// textures are separate lists, so one name may occur in more than one.
bool Material::HasProperty(std::string_view property) const {
    return property == "color" || property == "mainTexture" || FindEntry(floats, property) ||
           FindEntry(colors, property) || FindEntry(textures, property);
}

// Null both when no shader is set and when the shader has no program to give.
const ShaderProgram* Material::Program() const {
    Shader* program = shader.Get();
    return program ? program->Program() : nullptr;
}

const PropertyTable& Material::Properties() {
    // Rebuilt at most once a frame unless a setter ran: animation and content may write the lists
    // directly, and vector art may have been drawn again at a new size.
    std::uint64_t frame = Time::FrameCount();
    // Going from version 3 to 5 within a frame brings one rebuild. A direct write to a field after
    // the build shows from the next frame on, or after the next setter call.
    if (builtVersion_ == version_ && builtFrame_ == frame) return table_;
    // Clearing first drops names that have left the lists since the last build.
    table_.Clear();
    table_.Set("color", ToVector(color));
    // A texture without a GPU side is left out of the table instead of being set to null.
    if (Texture2D* texture = mainTexture.Get())
        if (const Texture* gpu = texture->GpuTexture()) table_.Set("mainTexture", gpu);
    for (const MaterialFloat& entry : floats) table_.Set(entry.name, entry.value);
    for (const MaterialColor& entry : colors) table_.Set(entry.name, ToVector(entry.value));
    for (const MaterialTexture& entry : textures)
        if (Texture2D* texture = entry.value.Get())
            if (const Texture* gpu = texture->GpuTexture()) table_.Set(entry.name, gpu);
    builtVersion_ = version_;
    builtFrame_ = frame;
    // The reference is to the material's own table, whose contents the next rebuild replaces.
    return table_;
}

}  // namespace Engine
