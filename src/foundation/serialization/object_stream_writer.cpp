#include "foundation/serialization/object_stream_writer.h"

#include <bit>
#include <cstring>
#include <string>

#include "foundation/serialization/serialization_error.h"
#include "foundation/serialization/stream_format.h"

namespace Ostrello::Serialization {

namespace SF = StreamFormat;

namespace {
bool IsPrimitive(StoredKind kind) {
    return kind != StoredKind::String && kind != StoredKind::Record && kind != StoredKind::Array &&
           kind != StoredKind::Object && kind != StoredKind::Shared;
}

// Records and pointers to bases of records both name a class.
bool NamesClass(StoredKind kind) { return kind == StoredKind::Record || kind == StoredKind::Shared; }

std::uint8_t PrimitiveCode(StoredKind kind) {
    switch (kind) {
        case StoredKind::Bool:
            return SF::Boolean;
        case StoredKind::Int32:
            return SF::Int32;
        case StoredKind::Int64:
            return SF::Int64;
        case StoredKind::Single:
            return SF::Single;
        case StoredKind::Double:
            return SF::Double;
        case StoredKind::DateTime:
            return SF::DateTime;
        default:
            throw SerializationError("not a primitive");
    }
}

std::string_view SystemName(StoredKind kind) {
    switch (kind) {
        case StoredKind::Bool:
            return "System.Boolean";
        case StoredKind::Int32:
            return "System.Int32";
        case StoredKind::Int64:
            return "System.Int64";
        case StoredKind::Single:
            return "System.Single";
        case StoredKind::Double:
            return "System.Double";
        case StoredKind::String:
            return "System.String";
        case StoredKind::Object:
            return "System.Object";
        default:
            throw SerializationError("A date cannot be stored on its own");
    }
}

// A generic list's name carries its element type as an assembly-qualified name.
std::string ListName(const StoredType& element) {
    std::string name(SF::ListPrefix);
    if (NamesClass(element.kind)) {
        name += element.Record().QualifiedName();
    } else if (element.kind == StoredKind::Array) {
        throw SerializationError("A list of lists cannot be stored");
    } else {
        name += SystemName(element.kind);
        name += ", ";
        name += SF::CoreLibrary;
    }
    name += "]]";
    return name;
}

// Lists grow as the platform's list does when filled one item at a time: 4, then doubling.
std::size_t ListCapacity(std::size_t size) {
    return size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size));
}
}  // namespace

void ObjectStreamWriter::Int(std::int32_t value) { Bits(static_cast<std::uint32_t>(value), 4); }

void ObjectStreamWriter::Bits(std::uint64_t bits, std::size_t size) {
    // Little-endian, whatever the machine's order.
    std::uint8_t bytes[8];
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    out_.insert(out_.end(), bytes, bytes + size);
}

void ObjectStreamWriter::Text(std::string_view text) {
    // Length prefix: seven bits a byte, low bits first.
    std::size_t length = text.size();
    do {
        std::uint8_t byte = length & 0x7F;
        length >>= 7;
        out_.push_back(length ? byte | 0x80 : byte);
    } while (length);
    out_.insert(out_.end(), text.begin(), text.end());
}

void ObjectStreamWriter::Write(const void* root, const StoredType& type) {
    Byte(SF::SerializedStreamHeader);
    Int(1);   // root id
    Int(-1);  // header id
    Int(1);   // major version
    Int(0);   // minor version
    WriteRoot(root, type);
    for (std::size_t next = 0; next < pending_.size(); ++next) {
        Pending item = pending_[next];
        if (item.type->kind == StoredKind::Record)
            WriteRecord(item.id, item.value, item.type->Record());
        else
            WriteArray(item.id, item.value, *item.type, item.type->size(item.value));
    }
    Byte(SF::MessageEnd);
}

void ObjectStreamWriter::WriteRoot(const void* root, const StoredType& type) {
    nextId_ = 2;
    switch (type.kind) {
        case StoredKind::Record:
            WriteRecord(1, root, type.Record());
            return;
        case StoredKind::String:
            Byte(SF::BinaryObjectString);
            Int(1);
            Text(*static_cast<const std::string*>(root));
            strings_.emplace(*static_cast<const std::string*>(root), 1);
            return;
        case StoredKind::Array:
            WriteList(root, type);
            return;
        case StoredKind::Shared: {
            const void* held = type.heldObject(root);
            const StorableRecord* record = held ? StorableRegistry::Find(type.heldType(root)) : nullptr;
            if (!record) throw SerializationError("The value is not of a storable type");
            WriteRecord(1, held, *record);
            return;
        }
        case StoredKind::Object: {
            const auto& box = *static_cast<const std::any*>(root);
            const StoredType* inner = box.has_value() ? StorableRegistry::FindType(box.type()) : nullptr;
            if (!inner) throw SerializationError("The value is not of a storable type");
            WriteRoot(inner->peek(box), *inner);
            return;
        }
        default:
            // A boxed number is a core class with one member.
            Byte(SF::SystemClassWithMembersAndTypes);
            Int(1);
            Text(SystemName(type.kind));
            Int(1);
            Text(SF::BoxedValueMember);
            Byte(SF::Primitive);
            Byte(PrimitiveCode(type.kind));
            WritePrimitive(root, type.kind);
            return;
    }
}

std::int32_t ObjectStreamWriter::LibraryId(std::string_view library) {
    for (const auto& [name, id] : libraries_)
        if (name == library) return id;
    std::int32_t id = nextId_++;
    Byte(SF::BinaryLibrary);
    Int(id);
    Text(library);
    libraries_.emplace_back(library, id);
    return id;
}

void ObjectStreamWriter::EnsureLibrariesOf(const StoredType& type) {
    if (NamesClass(type.kind))
        LibraryId(type.Record().library);
    else if (type.kind == StoredKind::Array && NamesClass(type.element->kind))
        LibraryId(type.element->Record().library);
}

void ObjectStreamWriter::WriteMemberTypes(const std::vector<const StoredType*>& types) {
    for (const StoredType* type : types) {
        if (IsPrimitive(type->kind)) {
            Byte(SF::Primitive);
        } else if (type->kind == StoredKind::String) {
            Byte(SF::String);
        } else if (type->kind == StoredKind::Object) {
            Byte(SF::Object);
        } else if (NamesClass(type->kind)) {
            Byte(SF::Class);
        } else {
            const StoredType& element = *type->element;
            if (IsPrimitive(element.kind))
                Byte(SF::PrimitiveArray);
            else if (element.kind == StoredKind::String)
                Byte(SF::StringArray);
            else if (element.kind == StoredKind::Object)
                Byte(SF::ObjectArray);
            else if (NamesClass(element.kind))
                Byte(SF::Class);
            else
                throw SerializationError("An array of arrays cannot be stored");
        }
    }
    for (const StoredType* type : types) {
        if (IsPrimitive(type->kind)) {
            Byte(PrimitiveCode(type->kind));
        } else if (NamesClass(type->kind)) {
            const StorableRecord& record = type->Record();
            Text(record.className);
            Int(LibraryId(record.library));
        } else if (type->kind == StoredKind::Array) {
            const StoredType& element = *type->element;
            if (IsPrimitive(element.kind)) {
                Byte(PrimitiveCode(element.kind));
            } else if (NamesClass(element.kind)) {
                const StorableRecord& record = element.Record();
                Text(record.className + "[]");
                Int(LibraryId(record.library));
            }
        }
    }
}

void ObjectStreamWriter::WriteClassHeader(std::int32_t id, const StorableRecord& record) {
    for (const auto& [key, firstId] : classes_) {
        if (key == &record) {
            Byte(SF::ClassWithId);
            Int(id);
            Int(firstId);
            return;
        }
    }
    // Libraries are announced before the record that names them: its own, then its members'.
    std::int32_t library = LibraryId(record.library);
    for (const StorableMember& member : record.members) EnsureLibrariesOf(*member.type);
    Byte(SF::ClassWithMembersAndTypes);
    Int(id);
    Text(record.className);
    Int(static_cast<std::int32_t>(record.members.size()));
    std::vector<const StoredType*> types;
    types.reserve(record.members.size());
    for (const StorableMember& member : record.members) {
        Text(member.name);
        types.push_back(member.type);
    }
    WriteMemberTypes(types);
    Int(library);
    classes_.emplace_back(&record, id);
}

void ObjectStreamWriter::WriteRecord(std::int32_t id, const void* value, const StorableRecord& record) {
    WriteClassHeader(id, record);
    void* self = const_cast<void*>(value);  // NOLINT: members are only read
    for (const StorableMember& member : record.members) WriteMemberValue(member.at(self), *member.type);
}

std::int32_t ObjectStreamWriter::Refer(const void* value, const StoredType& type) {
    std::int32_t id = nextId_++;
    pending_.push_back({id, value, &type});
    return id;
}

void ObjectStreamWriter::WriteMemberValue(const void* value, const StoredType& type) {
    switch (type.kind) {
        case StoredKind::String:
            WriteString(*static_cast<const std::string*>(value));
            return;
        case StoredKind::Object: {
            const auto& box = *static_cast<const std::any*>(value);
            if (!box.has_value()) {
                Byte(SF::ObjectNull);
                return;
            }
            const StoredType* inner = StorableRegistry::FindType(box.type());
            if (!inner) throw SerializationError("The value is not of a storable type");
            WriteUntyped(inner->peek(box), inner);
            return;
        }
        case StoredKind::Record: {
            const StorableRecord& record = type.Record();
            if (record.valueType) {
                WriteRecord(-nextId_++, value, record);
            } else {
                Byte(SF::MemberReference);
                Int(Refer(value, type));
            }
            return;
        }
        case StoredKind::Array:
            Byte(SF::MemberReference);
            Int(Refer(value, type));
            return;
        case StoredKind::Shared: {
            // Stored as the class it is, by reference, as any class record is.
            const void* held = type.heldObject(value);
            if (!held) {
                Byte(SF::ObjectNull);
                return;
            }
            const StorableRecord* record = StorableRegistry::Find(type.heldType(value));
            if (!record || record->valueType) throw SerializationError("The value is not of a storable type");
            Byte(SF::MemberReference);
            Int(Refer(held, *record->type));
            return;
        }
        default:
            WritePrimitive(value, type.kind);
            return;
    }
}

// A value in an untyped member or element carries its own type.
void ObjectStreamWriter::WriteUntyped(const void* value, const StoredType* type) {
    if (IsPrimitive(type->kind)) {
        Byte(SF::MemberPrimitiveTyped);
        Byte(PrimitiveCode(type->kind));
        WritePrimitive(value, type->kind);
    } else {
        WriteMemberValue(value, *type);
    }
}

void ObjectStreamWriter::WriteString(std::string_view text) {
    auto [it, added] = strings_.try_emplace(text, nextId_);
    if (!added) {
        Byte(SF::MemberReference);
        Int(it->second);
        return;
    }
    Byte(SF::BinaryObjectString);
    Int(nextId_++);
    Text(text);
}

void ObjectStreamWriter::WritePrimitive(const void* value, StoredKind kind) {
    std::uint64_t bits = 0;
    std::size_t size = 4;
    switch (kind) {
        case StoredKind::Bool:
            Byte(*static_cast<const bool*>(value) ? 1 : 0);
            return;
        case StoredKind::Int32:
            bits = static_cast<std::uint32_t>(*static_cast<const std::int32_t*>(value));
            break;
        case StoredKind::Single:
            bits = std::bit_cast<std::uint32_t>(*static_cast<const float*>(value));
            break;
        case StoredKind::Int64:
            bits = static_cast<std::uint64_t>(*static_cast<const std::int64_t*>(value));
            size = 8;
            break;
        case StoredKind::Double:
            bits = std::bit_cast<std::uint64_t>(*static_cast<const double*>(value));
            size = 8;
            break;
        case StoredKind::DateTime: {
            const auto& date = *static_cast<const Engine::DateTime*>(value);
            bits = (static_cast<std::uint64_t>(date.ticks) & SF::DateTicksMask) |
                   (static_cast<std::uint64_t>(date.kind) << 62);
            size = 8;
            break;
        }
        default:
            throw SerializationError("not a primitive");
    }
    Bits(bits, size);
}

void ObjectStreamWriter::WriteNulls(std::size_t count) {
    if (count == 0) return;
    if (count == 1) {
        Byte(SF::ObjectNull);
    } else if (count < 256) {
        Byte(SF::ObjectNullMultiple256);
        Byte(static_cast<std::uint8_t>(count));
    } else {
        Byte(SF::ObjectNullMultiple);
        Int(static_cast<std::int32_t>(count));
    }
}

void ObjectStreamWriter::WriteList(const void* list, const StoredType& type) {
    const StoredType& element = *type.element;
    std::string name = ListName(element);
    // A list is only ever the root, so its metadata is always new.
    EnsureLibrariesOf(type);
    Byte(SF::SystemClassWithMembersAndTypes);
    Int(1);
    Text(name);
    Int(3);
    Text("_items");
    Text("_size");
    Text("_version");
    static const StoredType& count = StoredTypeOf<std::int32_t>();
    WriteMemberTypes({&type, &count, &count});
    std::size_t size = type.size(list);
    std::int32_t itemsId = nextId_++;
    Byte(SF::MemberReference);
    Int(itemsId);
    Int(static_cast<std::int32_t>(size));
    Int(static_cast<std::int32_t>(size));  // one change per item added
    WriteArray(itemsId, list, type, ListCapacity(size));
}

void ObjectStreamWriter::WriteArray(std::int32_t id, const void* list, const StoredType& type,
                                    std::size_t capacity) {
    const StoredType& element = *type.element;
    std::size_t size = type.size(list);
    void* items = const_cast<void*>(list);  // NOLINT: elements are only read
    if (size > 0x7FFF'FFFF || capacity > 0x7FFF'FFFF)
        throw SerializationError("The array is too long to store");
    auto length = static_cast<std::int32_t>(capacity);
    if (IsPrimitive(element.kind)) {
        Byte(SF::ArraySinglePrimitive);
        Int(id);
        Int(length);
        Byte(PrimitiveCode(element.kind));
        for (std::size_t i = 0; i < size; ++i) WritePrimitive(type.at(items, i), element.kind);
        std::size_t width = element.kind == StoredKind::Bool                                          ? 1
                            : element.kind == StoredKind::Int32 || element.kind == StoredKind::Single ? 4
                                                                                                      : 8;
        out_.insert(out_.end(), (capacity - size) * width, 0);
        return;
    }
    if (NamesClass(element.kind)) {
        const StorableRecord& record = element.Record();
        std::int32_t library = LibraryId(record.library);
        Byte(SF::BinaryArray);
        Int(id);
        Byte(SF::SingleArray);
        Int(1);  // rank
        Int(length);
        Byte(SF::Class);
        Text(record.className);
        Int(library);
        for (std::size_t i = 0; i < size; ++i) WriteMemberValue(type.at(items, i), element);
        if (capacity > size) {
            if (record.valueType) {
                std::any blank;
                void* value = element.emplace(blank);
                for (std::size_t i = size; i < capacity; ++i) WriteRecord(-nextId_++, value, record);
            } else {
                WriteNulls(capacity - size);
            }
        }
        return;
    }
    if (element.kind == StoredKind::Array) throw SerializationError("An array of arrays cannot be stored");
    Byte(element.kind == StoredKind::String ? SF::ArraySingleString : SF::ArraySingleObject);
    Int(id);
    Int(length);
    std::size_t nulls = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const void* value = type.at(items, i);
        if (element.kind == StoredKind::Object && !static_cast<const std::any*>(value)->has_value()) {
            ++nulls;
            continue;
        }
        WriteNulls(nulls);
        nulls = 0;
        WriteMemberValue(value, element);
    }
    WriteNulls(nulls + capacity - size);
}

}  // namespace Ostrello::Serialization
