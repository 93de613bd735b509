#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/serialization/storable_type.h"

namespace Ostrello::Serialization {

/// Writes one object graph as a binary object stream, with full type information, in the order
/// and with the ids that the stream's reference writer produces.
class ObjectStreamWriter {
public:
    explicit ObjectStreamWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    /// Throws `SerializationError` for a value of a type that is not storable.
    void Write(const void* root, const StoredType& type);

private:
    struct Pending {
        std::int32_t id;
        const void* value;
        const StoredType* type;
    };

    void WriteRoot(const void* root, const StoredType& type);
    void WriteRecord(std::int32_t id, const void* value, const StorableRecord& record);
    void WriteClassHeader(std::int32_t id, const StorableRecord& record);
    void WriteList(const void* list, const StoredType& type);
    void WriteArray(std::int32_t id, const void* list, const StoredType& type, std::size_t capacity);
    void WriteMemberTypes(const std::vector<const StoredType*>& types);
    void WriteMemberValue(const void* value, const StoredType& type);
    void WriteUntyped(const void* value, const StoredType* type);
    void WriteString(std::string_view text);
    void WritePrimitive(const void* value, StoredKind kind);
    void WriteNulls(std::size_t count);
    void EnsureLibrariesOf(const StoredType& type);
    std::int32_t LibraryId(std::string_view library);
    std::int32_t Refer(const void* value, const StoredType& type);

    void Byte(std::uint8_t value) { out_.push_back(value); }
    void Int(std::int32_t value);
    void Bits(std::uint64_t bits, std::size_t size);
    void Text(std::string_view text);

    std::vector<std::uint8_t>& out_;
    std::int32_t nextId_ = 1;
    std::vector<std::pair<std::string_view, std::int32_t>> libraries_;
    std::vector<std::pair<const void*, std::int32_t>> classes_;  // class → id of its first object
    std::unordered_map<std::string_view, std::int32_t> strings_;
    std::vector<Pending> pending_;
};

}  // namespace Ostrello::Serialization
