#include "engine/object/field_copy.h"

#include "engine/object/event.h"
#include "engine/object/temporary_value.h"
#include "engine/object/type_info.h"

namespace Engine::FieldCopy {
namespace {

Object* Mapped(Object* object, const std::unordered_map<const Object*, Object*>& map) {
    auto found = map.find(object);
    return found == map.end() ? nullptr : found->second;
}

// Returns whether anything was changed, so that properties are written back only when needed.
bool RemapValue(const ValueType& type, void* value, const std::unordered_map<const Object*, Object*>& map) {
    switch (type.kind) {
        case ValueKind::Reference: {
            Object* target = type.getReference(value);
            Object* mapped = target ? Mapped(target, map) : nullptr;
            if (!mapped) return false;
            type.setReference(value, mapped);
            return true;
        }
        case ValueKind::List: {
            bool changed = false;
            std::size_t size = type.listSize(value);
            for (std::size_t i = 0; i < size; ++i)
                changed |= RemapValue(*type.element, type.listAt(value, i), map);
            return changed;
        }
        case ValueKind::Record: {
            if (const TypeInfo* record = type.Record()) {
                RemapReferences(*record, value, map);
                return true;
            }
            return false;
        }
        case ValueKind::Event: {
            bool changed = false;
            for (PersistentCall& call : type.asEvent(value)->calls) {
                if (Object* mapped = Mapped(call.target.Get(), map)) {
                    call.target = mapped;
                    changed = true;
                }
                if (Object* mapped = Mapped(call.objectValue.Get(), map)) {
                    call.objectValue = mapped;
                    changed = true;
                }
            }
            return changed;
        }
        default:
            return false;
    }
}

}  // namespace

void CopyFields(const TypeInfo& type, void* to, const void* from) {
    type.ForEachField([&](const FieldInfo& field) {
        if (field.address) {
            field.type->copy(field.Address(to), field.Address(const_cast<void*>(from)));  // NOLINT: read only
        } else {
            TemporaryValue value(*field.type);
            field.Read(from, value.Address());
            field.Write(to, value.Address());
        }
    });
}

void RemapReferences(const TypeInfo& type, void* self,
                     const std::unordered_map<const Object*, Object*>& map) {
    type.ForEachField([&](const FieldInfo& field) {
        if (field.address) {
            RemapValue(*field.type, field.Address(self), map);
        } else if (field.type->kind == ValueKind::Reference || field.type->kind == ValueKind::List ||
                   field.type->kind == ValueKind::Record || field.type->kind == ValueKind::Event) {
            TemporaryValue value(*field.type);
            field.Read(self, value.Address());
            if (RemapValue(*field.type, value.Address(), map)) field.Write(self, value.Address());
        }
    });
}

}  // namespace Engine::FieldCopy
