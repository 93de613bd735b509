#pragma once

#include <unordered_map>

namespace Engine {

class Object;
class TypeInfo;
struct ValueType;

/// Field-wise copying and reference remapping over type descriptions: what cloning is made of.
namespace FieldCopy {

/// Copies every described field of `type` (bases first) from `from` to `to`; `self` pointers as
/// the field accessors take them.
void CopyFields(const TypeInfo& type, void* to, const void* from);

/// Rewrites every reference held in `object`'s described fields (inside lists, records and bound
/// calls too) that points at a key of `map` to point at its value instead.
void RemapReferences(const TypeInfo& type, void* self, const std::unordered_map<const Object*, Object*>& map);

}  // namespace FieldCopy
}  // namespace Engine
