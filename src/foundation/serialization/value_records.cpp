#include "foundation/serialization/value_records.h"

#include <stdexcept>

namespace Ostrello::Serialization {

namespace {
// Stored format: the names kept in `Float4.storedType`; never change them.
constexpr std::string_view Vector4TypeName = "Engine.Vector4";
constexpr std::string_view QuaternionTypeName = "Engine.Quaternion";

std::int32_t Truncate(float value) {
    // Out-of-range and not-a-number values saturate instead of being undefined.
    if (!(value > -2147483648.0f)) return value != value ? 0 : INT32_MIN;
    if (value >= 2147483648.0f) return INT32_MAX;
    return static_cast<std::int32_t>(value);
}

std::uint32_t HashStep(std::uint32_t hash, std::int32_t value) {
    return hash * 23u + static_cast<std::uint32_t>(value);
}
}  // namespace

void Float2::Describe(StorableBuilder<Float2>& type) {
    type.Name("Ostrello.Serialization.Float2", FrameworkLibrary)
        .ValueType()
        .Member<&Float2::x>("x")
        .Member<&Float2::y>("y");
}

void Float3::Describe(StorableBuilder<Float3>& type) {
    type.Name("Ostrello.Serialization.Float3", FrameworkLibrary)
        .ValueType()
        .Member<&Float3::x>("x")
        .Member<&Float3::y>("y")
        .Member<&Float3::z>("z");
}

Float4::Float4(Engine::Vector4 vector)
    : x(vector.x), y(vector.y), z(vector.z), w(vector.w), storedType_(Vector4TypeName) {}

Float4::Float4(Engine::Quaternion rotation)
    : x(rotation.x), y(rotation.y), z(rotation.z), w(rotation.w), storedType_(QuaternionTypeName) {}

std::any Float4::ToSavedType() const {
    if (storedType_.empty()) throw std::invalid_argument("Float4 has no stored type");
    if (storedType_ == Vector4TypeName) return ToVector4();
    return ToQuaternion();
}

void Float4::Describe(StorableBuilder<Float4>& type) {
    type.Name("Ostrello.Serialization.Float4", FrameworkLibrary)
        .ValueType()
        .Member<&Float4::x>("x")
        .Member<&Float4::y>("y")
        .Member<&Float4::z>("z")
        .Member<&Float4::w>("w")
        .Member<&Float4::storedType_>("storedType");
}

Int2::Int2(Engine::Vector2 vector) : x(Truncate(vector.x)), y(Truncate(vector.y)) {}

Int2 operator*(const Int2& value, std::int32_t factor) {
    return {
        static_cast<std::int32_t>(static_cast<std::uint32_t>(value.x) * static_cast<std::uint32_t>(factor)),
        static_cast<std::int32_t>(static_cast<std::uint32_t>(value.y) * static_cast<std::uint32_t>(factor))};
}

bool Int2::Equals(const std::any& other) const {
    const Int2* value = std::any_cast<Int2>(&other);
    return value && *value == *this;
}

std::int32_t Int2::GetHashCode() const {
    return static_cast<std::int32_t>(HashStep(17u * 23u + static_cast<std::uint32_t>(x), y));
}

void Int2::Describe(StorableBuilder<Int2>& type) {
    type.Name("Ostrello.Serialization.Int2", FrameworkLibrary)
        .ValueType()
        .Member<&Int2::x>("x")
        .Member<&Int2::y>("y");
}

Int3::Int3(Engine::Vector3 vector) : x(Truncate(vector.x)), y(Truncate(vector.y)), z(Truncate(vector.z)) {}

Int3 operator*(const Int3& value, std::int32_t factor) {
    auto times = [factor](std::int32_t component) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(component) *
                                         static_cast<std::uint32_t>(factor));
    };
    return {times(value.x), times(value.y), times(value.z)};
}

bool Int3::Equals(const std::any& other) const {
    const Int3* value = std::any_cast<Int3>(&other);
    return value && *value == *this;
}

std::int32_t Int3::GetHashCode() const {
    return static_cast<std::int32_t>(HashStep(HashStep(17u * 23u + static_cast<std::uint32_t>(x), y), z));
}

void Int3::Describe(StorableBuilder<Int3>& type) {
    type.Name("Ostrello.Serialization.Int3", FrameworkLibrary)
        .ValueType()
        .Member<&Int3::x>("x")
        .Member<&Int3::y>("y")
        .Member<&Int3::z>("z");
}

void Color4::Describe(StorableBuilder<Color4>& type) {
    type.Name("Ostrello.Serialization.Color4", FrameworkLibrary)
        .ValueType()
        .Member<&Color4::r>("r")
        .Member<&Color4::g>("g")
        .Member<&Color4::b>("b")
        .Member<&Color4::a>("a");
}

}  // namespace Ostrello::Serialization
