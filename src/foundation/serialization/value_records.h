#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "base/color.h"
#include "base/maths.h"
#include "foundation/serialization/storable_type.h"

namespace Ostrello::Serialization {

/// The library of the framework's storable records. Stored format: part of every record's name.
inline constexpr std::string_view FrameworkLibrary =
    "Ostrello, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// A 2-vector as a storable value record.
struct Float2 {
    float x = 0;
    float y = 0;

    Float2() = default;
    Float2(float x0, float y0) : x(x0), y(y0) {}
    /// Takes x and y of a 3-vector; a 2-vector widens to one.
    explicit Float2(Engine::Vector3 vector) : x(vector.x), y(vector.y) {}
    Engine::Vector2 ToVector2() const { return {x, y}; }
    static void Describe(StorableBuilder<Float2>& type);
};

/// A 3-vector as a storable value record.
struct Float3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Float3() = default;
    Float3(float x0, float y0, float z0) : x(x0), y(y0), z(z0) {}
    explicit Float3(Engine::Vector3 vector) : x(vector.x), y(vector.y), z(vector.z) {}
    Engine::Vector3 ToVector3() const { return {x, y, z}; }
    static void Describe(StorableBuilder<Float3>& type);
};

/// A 4-vector or a rotation as a storable value record; `storedType` says which it was made from.
struct Float4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    Float4() = default;
    Float4(float x0, float y0, float z0, float w0) : x(x0), y(y0), z(z0), w(w0) {}
    explicit Float4(Engine::Vector4 vector);
    explicit Float4(Engine::Quaternion rotation);
    Engine::Vector4 ToVector4() const { return {x, y, z, w}; }
    Engine::Quaternion ToQuaternion() const { return Engine::Quaternion(w, x, y, z); }
    /// The 4-vector when made from one, otherwise the rotation; throws `std::invalid_argument`
    /// without a stored type.
    std::any ToSavedType() const;
    const std::string& StoredType() const { return storedType_; }
    static void Describe(StorableBuilder<Float4>& type);

private:
    std::string storedType_;
};

/// A 2-integer vector as a storable value record.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    Int2() = default;
    Int2(std::int32_t x0, std::int32_t y0) : x(x0), y(y0) {}
    explicit Int2(Engine::Vector2Int vector) : x(vector.x), y(vector.y) {}
    /// Truncates toward zero.
    explicit Int2(Engine::Vector2 vector);
    Engine::Vector2Int ToVector2Int() const { return {x, y}; }
    friend bool operator==(const Int2&, const Int2&) = default;
    friend Int2 operator*(const Int2& value, std::int32_t factor);
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    static void Describe(StorableBuilder<Int2>& type);
};

/// A 3-integer vector as a storable value record.
struct Int3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    Int3() = default;
    Int3(std::int32_t x0, std::int32_t y0, std::int32_t z0) : x(x0), y(y0), z(z0) {}
    explicit Int3(Engine::Vector3Int vector) : x(vector.x), y(vector.y), z(vector.z) {}
    /// Truncates toward zero.
    explicit Int3(Engine::Vector3 vector);
    Engine::Vector3Int ToVector3Int() const { return {x, y, z}; }
    friend bool operator==(const Int3&, const Int3&) = default;
    friend Int3 operator*(const Int3& value, std::int32_t factor);
    bool Equals(const std::any& other) const;
    std::int32_t GetHashCode() const;
    static void Describe(StorableBuilder<Int3>& type);
};

/// A colour as a storable value record.
struct Color4 {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    Color4() = default;
    Color4(float r0, float g0, float b0, float a0) : r(r0), g(g0), b(b0), a(a0) {}
    explicit Color4(Engine::Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}
    Engine::Color ToColor() const { return {r, g, b, a}; }
    static void Describe(StorableBuilder<Color4>& type);
};

}  // namespace Ostrello::Serialization
