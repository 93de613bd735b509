#pragma once

#include <any>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/serialization/storable_type.h"

namespace Ostrello::Serialization {

/// Reads one binary object stream and builds its root from registered storable types only.
/// Members are matched by name; references may point forward. Any fault in the input, and any
/// class that is not registered, is a `SerializationError`; the work and memory spent are bounded
/// by a constant times the input's length.
class ObjectStreamReader {
public:
    explicit ObjectStreamReader(std::span<const std::uint8_t> bytes);

    /// The root as the stream describes it, boxed: a record, text, number or list.
    std::any ReadUntyped();
    /// The root into a value of `type`.
    void ReadInto(void* target, const StoredType& type);

private:
    // Names and texts are views into the input, which outlives the reader.
    struct MemberType {
        std::uint8_t binary = 0;
        std::uint8_t primitive = 0;
        std::string_view className;
        std::int32_t library = 0;
    };
    struct Layout {
        std::string_view name;
        std::string_view library;
        bool system = false;
        std::vector<std::string_view> names;
        std::vector<MemberType> types;
        // Filled on first binding: the registered record and, per stored member, its member index.
        const StorableRecord* record = nullptr;
        std::vector<int> memberOf;
    };
    struct Value {
        enum Tag : std::uint8_t { Null, Primitive, Reference } tag = Null;
        std::uint8_t primitive = 0;
        std::uint64_t bits = 0;
        std::int32_t id = 0;
    };
    struct Node {
        enum Form : std::uint8_t { Class, String, Array } form = Class;
        bool visiting = false;
        int layout = -1;
        std::string_view text;
        MemberType element;  // arrays
        // The node's values: `count` of them from `first` in `values_`.
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    void Parse();
    std::int32_t ParseObject(std::uint8_t recordType, int depth);
    void ParseClass(Node& node, int layout, int depth);
    void ParseArrayElements(Node& node, std::int32_t length, int depth);
    Value ParseValue(const MemberType& type, int depth);
    Value ParseRecordValue(int depth);
    void ParseMemberTypes(Layout& layout, std::int32_t count, bool hasLibrary);
    Value ReadPrimitive(std::uint8_t code);
    std::uint8_t NextRecordType();
    /// Room for `count` values of one node, filled in place as they are parsed.
    std::uint32_t Reserve(std::size_t count);
    void AddNode(std::int32_t id, const Node& node);
    std::uint32_t* NodeSlot(std::int32_t id);

    void Bind(const Value& value, void* target, const StoredType& type, int depth);
    void BindRecord(Node& node, void* target, const StorableRecord& record, int depth);
    void BindArray(Node& node, void* target, const StoredType& type, int depth);
    /// A derived record into a std::shared_ptr of its base, as the class the stream names.
    void BindDerived(Node& node, void* target, const StoredType& type, int depth);
    std::any BindUntyped(const Value& value, int depth);
    Node& Resolve(const Value& value);
    const Value& ValueOf(const Node& node, std::size_t index) const { return values_[node.first + index]; }
    const Value* BoxedValue(const Node& node) const;
    const StoredType* ListTypeOf(std::string_view className) const;
    std::string_view LibraryName(std::int32_t id) const;
    void Spend(std::size_t amount);

    std::uint8_t Byte();
    std::int32_t Int();
    std::uint64_t Bits(std::size_t size);
    std::string_view Text();
    std::int32_t Count();

    static constexpr std::uint32_t NoNode = 0xFFFF'FFFF;

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    std::size_t budget_;
    std::int32_t rootId_ = 0;
    std::vector<Node> nodes_;
    std::vector<Value> values_;
    // Object id → node: writers number objects from 1 up (and value records from -1 down), so ids
    // within the input's length are looked up by index and only others by hashing.
    std::vector<std::uint32_t> positiveIds_;
    std::vector<std::uint32_t> negativeIds_;
    std::unordered_map<std::int32_t, std::uint32_t> otherIds_;
    std::vector<Layout> layouts_;
    std::unordered_map<std::int32_t, int> layoutOf_;  // object id → the layout it described
    std::unordered_map<std::int32_t, std::string_view> libraries_;
};

}  // namespace Ostrello::Serialization
