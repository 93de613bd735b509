#include "foundation/serialization/object_stream_reader.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "foundation/serialization/serialization_error.h"
#include "foundation/serialization/stream_format.h"

namespace Ostrello::Serialization {

namespace SF = StreamFormat;

namespace {
// Deeper nesting than this is not written by any caller and would only exhaust the stack.
constexpr int MaxDepth = 64;
// Values that may be made per byte of input: null runs make many from few bytes.
constexpr std::size_t ValuesPerByte = 32;

[[noreturn]] void Fail(const std::string& why) { throw SerializationError("Bad object stream: " + why); }

std::size_t PrimitiveSize(std::uint8_t code) {
    switch (code) {
        case SF::Boolean:
        case SF::Byte:
        case SF::SByte:
            return 1;
        case SF::Int16:
        case SF::UInt16:
            return 2;
        case SF::Int32:
        case SF::UInt32:
        case SF::Single:
            return 4;
        case SF::Double:
        case SF::Int64:
        case SF::UInt64:
        case SF::TimeSpan:
        case SF::DateTime:
            return 8;
        default:
            return 0;  // variable (Char, Decimal) or not a value
    }
}

bool IsSystemName(std::string_view name) { return name.starts_with("System."); }
}  // namespace

ObjectStreamReader::ObjectStreamReader(std::span<const std::uint8_t> bytes)
    : bytes_(bytes), budget_(bytes.size() * ValuesPerByte + 256) {}

void ObjectStreamReader::Spend(std::size_t amount) {
    if (amount > budget_) Fail("more values than its length allows");
    budget_ -= amount;
}

std::uint8_t ObjectStreamReader::Byte() {
    if (at_ >= bytes_.size()) Fail("truncated");
    return bytes_[at_++];
}

std::uint64_t ObjectStreamReader::Bits(std::size_t size) {
    if (bytes_.size() - at_ < size) Fail("truncated");
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(bytes_[at_ + i]) << (8 * i);
    at_ += size;
    return bits;
}

std::int32_t ObjectStreamReader::Int() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Bits(4)));
}

std::int32_t ObjectStreamReader::Count() {
    std::int32_t count = Int();
    if (count < 0) Fail("negative count");
    return count;
}

std::string_view ObjectStreamReader::Text() {
    std::size_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Fail("text length too long");
        std::uint8_t byte = Byte();
        length |= static_cast<std::size_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) break;
    }
    if (length > bytes_.size() - at_) Fail("truncated text");
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return text;
}

std::uint8_t ObjectStreamReader::NextRecordType() {
    // Libraries may be announced before any record.
    for (;;) {
        std::uint8_t type = Byte();
        if (type != SF::BinaryLibrary) return type;
        std::int32_t id = Int();
        if (!libraries_.emplace(id, Text()).second) Fail("library id used twice");
    }
}

std::uint32_t* ObjectStreamReader::NodeSlot(std::int32_t id) {
    // Ids near 0 index a table no longer than the input; others are hashed.
    const std::size_t limit = bytes_.size();
    const std::size_t index = id >= 0 ? static_cast<std::size_t>(id) : static_cast<std::size_t>(-(id + 1));
    if (index >= limit) return nullptr;
    std::vector<std::uint32_t>& table = id >= 0 ? positiveIds_ : negativeIds_;
    if (index >= table.size())
        table.resize(std::min(limit, std::max<std::size_t>(index + 1, table.size() * 2)), NoNode);
    return &table[index];
}

void ObjectStreamReader::AddNode(std::int32_t id, const Node& node) {
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    if (std::uint32_t* slot = NodeSlot(id)) {
        if (*slot != NoNode) Fail("object id used twice");
        *slot = index;
    } else if (!otherIds_.emplace(id, index).second) {
        Fail("object id used twice");
    }
    nodes_.push_back(node);
}

std::uint32_t ObjectStreamReader::Reserve(std::size_t count) {
    const auto first = static_cast<std::uint32_t>(values_.size());
    values_.resize(values_.size() + count);
    return first;
}

void ObjectStreamReader::Parse() {
    if (Byte() != SF::SerializedStreamHeader) Fail("no header");
    rootId_ = Int();
    Int();  // header id
    std::int32_t major = Int();
    std::int32_t minor = Int();
    if (major != 1 || minor != 0) Fail("unknown version");
    // Records take some tens of bytes each, and values a few; this saves most regrowth.
    nodes_.reserve(bytes_.size() / 32);
    values_.reserve(bytes_.size() / 4);
    positiveIds_.assign(std::min<std::size_t>(bytes_.size(), 64 + bytes_.size() / 32), NoNode);
    for (;;) {
        std::uint8_t type = NextRecordType();
        if (type == SF::MessageEnd) break;
        ParseObject(type, 0);
    }
    const std::uint32_t* root = NodeSlot(rootId_);
    if (root ? *root == NoNode : !otherIds_.contains(rootId_)) Fail("no root object");
}

ObjectStreamReader::Value ObjectStreamReader::ReadPrimitive(std::uint8_t code) {
    Value value;
    value.tag = Value::Primitive;
    value.primitive = code;
    if (std::size_t size = PrimitiveSize(code)) {
        value.bits = Bits(size);
    } else if (code == SF::Char) {
        // One character in UTF-8.
        std::uint8_t lead = Byte();
        std::size_t extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        value.bits = lead;
        for (std::size_t i = 0; i < extra; ++i) value.bits = value.bits << 8 | Byte();
    } else if (code == SF::Decimal) {
        Text();  // kept as text; no stored record holds one
    } else {
        Fail("unknown primitive type");
    }
    return value;
}

void ObjectStreamReader::ParseMemberTypes(Layout& layout, std::int32_t count, bool hasLibrary) {
    layout.types.resize(static_cast<std::size_t>(count));
    for (MemberType& type : layout.types) {
        type.binary = Byte();
        if (type.binary > SF::PrimitiveArray) Fail("unknown member type");
    }
    for (MemberType& type : layout.types) {
        switch (type.binary) {
            case SF::Primitive:
            case SF::PrimitiveArray:
                type.primitive = Byte();
                if (type.primitive == SF::Null || type.primitive == SF::PrimitiveString ||
                    type.primitive == 0 || type.primitive == 4 || type.primitive > SF::PrimitiveString)
                    Fail("unknown primitive type");
                break;
            case SF::SystemClass:
                type.className = Text();
                break;
            case SF::Class:
                type.className = Text();
                type.library = Int();
                if (!libraries_.contains(type.library)) Fail("unknown library");
                break;
            default:
                break;
        }
    }
    if (hasLibrary) {
        std::int32_t library = Int();
        auto it = libraries_.find(library);
        if (it == libraries_.end()) Fail("unknown library");
        layout.library = it->second;
    } else {
        layout.library = SF::CoreLibrary;
        layout.system = true;
    }
}

std::int32_t ObjectStreamReader::ParseObject(std::uint8_t recordType, int depth) {
    if (depth > MaxDepth) Fail("nested too deeply");
    Node node;
    std::int32_t id = Int();
    switch (recordType) {
        case SF::ClassWithId: {
            auto it = layoutOf_.find(Int());
            if (it == layoutOf_.end()) Fail("unknown class metadata");
            ParseClass(node, it->second, depth);
            break;
        }
        case SF::ClassWithMembersAndTypes:
        case SF::SystemClassWithMembersAndTypes: {
            Layout layout;
            layout.name = Text();
            std::int32_t count = Count();
            if (static_cast<std::size_t>(count) > bytes_.size() - at_) Fail("too many members");
            Spend(static_cast<std::size_t>(count));
            layout.names.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) layout.names.push_back(Text());
            ParseMemberTypes(layout, count, recordType == SF::ClassWithMembersAndTypes);
            if (!layoutOf_.emplace(id, static_cast<int>(layouts_.size())).second)
                Fail("object id used twice");
            layouts_.push_back(std::move(layout));
            ParseClass(node, static_cast<int>(layouts_.size()) - 1, depth);
            break;
        }
        case SF::BinaryObjectString:
            node.form = Node::String;
            node.text = Text();
            break;
        case SF::ArraySinglePrimitive: {
            node.form = Node::Array;
            std::int32_t length = Count();
            node.element.binary = SF::Primitive;
            node.element.primitive = Byte();
            std::size_t size = PrimitiveSize(node.element.primitive);
            if (node.element.primitive == SF::Null || node.element.primitive == SF::PrimitiveString)
                Fail("unknown primitive type");
            if (static_cast<std::size_t>(length) > (bytes_.size() - at_) / (size ? size : 1))
                Fail("truncated array");
            ParseArrayElements(node, length, depth);
            break;
        }
        case SF::ArraySingleObject:
        case SF::ArraySingleString: {
            node.form = Node::Array;
            node.element.binary = recordType == SF::ArraySingleString ? SF::String : SF::Object;
            ParseArrayElements(node, Count(), depth);
            break;
        }
        case SF::BinaryArray: {
            node.form = Node::Array;
            std::uint8_t arrayType = Byte();
            if (Int() != 1) Fail("only arrays of rank 1 are stored");
            std::int32_t length = Count();
            if (arrayType == SF::SingleOffset) {
                if (Int() != 0) Fail("only arrays starting at 0 are stored");
            } else if (arrayType != SF::SingleArray) {
                Fail("unsupported array form");
            }
            Layout element;
            ParseMemberTypes(element, 1, false);
            node.element = element.types[0];
            if (node.element.binary == SF::Primitive) {
                std::size_t size = PrimitiveSize(node.element.primitive);
                if (static_cast<std::size_t>(length) > (bytes_.size() - at_) / (size ? size : 1))
                    Fail("truncated array");
            }
            ParseArrayElements(node, length, depth);
            break;
        }
        default:
            Fail("unexpected record type " + std::to_string(recordType));
    }
    AddNode(id, node);
    return id;
}

void ObjectStreamReader::ParseClass(Node& node, int layout, int depth) {
    node.form = Node::Class;
    node.layout = layout;
    std::size_t count = layouts_[static_cast<std::size_t>(layout)].types.size();
    Spend(count);
    node.first = Reserve(count);
    node.count = static_cast<std::uint32_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Copied: parsing the value may add layouts and values and move both lists.
        MemberType type = layouts_[static_cast<std::size_t>(layout)].types[i];
        Value value = ParseValue(type, depth + 1);
        values_[node.first + i] = value;
    }
}

void ObjectStreamReader::ParseArrayElements(Node& node, std::int32_t length, int depth) {
    auto total = static_cast<std::size_t>(length);
    Spend(total);
    node.first = Reserve(total);
    node.count = static_cast<std::uint32_t>(total);
    if (node.element.binary == SF::Primitive) {
        for (std::size_t i = 0; i < total; ++i)
            values_[node.first + i] = ReadPrimitive(node.element.primitive);
        return;
    }
    std::size_t filled = 0;  // the slots are null until written
    while (filled < total) {
        std::uint8_t type = NextRecordType();
        if (type == SF::ObjectNullMultiple256 || type == SF::ObjectNullMultiple) {
            std::size_t nulls =
                type == SF::ObjectNullMultiple256 ? Byte() : static_cast<std::size_t>(Count());
            if (nulls > total - filled) Fail("null run past the array's end");
            filled += nulls;
            continue;
        }
        --at_;
        Value value = ParseRecordValue(depth + 1);
        values_[node.first + filled++] = value;
    }
}

ObjectStreamReader::Value ObjectStreamReader::ParseValue(const MemberType& type, int depth) {
    if (type.binary == SF::Primitive) return ReadPrimitive(type.primitive);
    return ParseRecordValue(depth);
}

ObjectStreamReader::Value ObjectStreamReader::ParseRecordValue(int depth) {
    std::uint8_t type = NextRecordType();
    Value value;
    switch (type) {
        case SF::ObjectNull:
            return value;
        case SF::MemberReference:
            value.tag = Value::Reference;
            value.id = Int();
            return value;
        case SF::MemberPrimitiveTyped:
            return ReadPrimitive(Byte());
        case SF::ClassWithId:
        case SF::ClassWithMembersAndTypes:
        case SF::SystemClassWithMembersAndTypes:
        case SF::BinaryObjectString:
        case SF::BinaryArray:
        case SF::ArraySinglePrimitive:
        case SF::ArraySingleObject:
        case SF::ArraySingleString:
            value.tag = Value::Reference;
            value.id = ParseObject(type, depth);
            return value;
        default:
            Fail("unexpected record type " + std::to_string(type));
    }
}

ObjectStreamReader::Node& ObjectStreamReader::Resolve(const Value& value) {
    std::uint32_t index = NoNode;
    if (std::uint32_t* slot = NodeSlot(value.id)) {
        index = *slot;
    } else if (auto it = otherIds_.find(value.id); it != otherIds_.end()) {
        index = it->second;
    }
    if (index == NoNode) Fail("reference to a missing object");
    return nodes_[index];
}

std::string_view ObjectStreamReader::LibraryName(std::int32_t id) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) Fail("unknown library");
    return it->second;
}

const ObjectStreamReader::Value* ObjectStreamReader::BoxedValue(const Node& node) const {
    if (node.form != Node::Class) return nullptr;
    const Layout& layout = layouts_[static_cast<std::size_t>(node.layout)];
    if (!layout.system || layout.names.size() != 1 || layout.names[0] != SF::BoxedValueMember) return nullptr;
    return ValueOf(node, 0).tag == Value::Primitive ? &ValueOf(node, 0) : nullptr;
}

void ObjectStreamReader::Bind(const Value& value, void* target, const StoredType& type, int depth) {
    if (depth > MaxDepth) Fail("nested too deeply");
    Spend(1);
    const Value* primitive = &value;
    if (value.tag == Value::Reference && type.kind != StoredKind::String && type.kind != StoredKind::Record &&
        type.kind != StoredKind::Array && type.kind != StoredKind::Object &&
        type.kind != StoredKind::Shared) {
        primitive = BoxedValue(Resolve(value));
        if (!primitive) Fail("a number was expected");
    }
    auto expect = [&](std::initializer_list<std::uint8_t> codes) {
        if (primitive->tag != Value::Primitive) Fail("a number was expected");
        for (std::uint8_t code : codes)
            if (primitive->primitive == code) return;
        Fail("a member has another type than the record's");
    };
    std::uint64_t bits = primitive->bits;
    switch (type.kind) {
        case StoredKind::Bool:
            expect({SF::Boolean});
            *static_cast<bool*>(target) = bits != 0;
            return;
        case StoredKind::Int32:
            expect({SF::Int32, SF::Int16, SF::UInt16, SF::Byte, SF::SByte});
            if (primitive->primitive == SF::Int16)
                bits = static_cast<std::uint64_t>(std::int64_t{static_cast<std::int16_t>(bits)});
            if (primitive->primitive == SF::SByte)
                bits = static_cast<std::uint64_t>(std::int64_t{static_cast<std::int8_t>(bits)});
            *static_cast<std::int32_t*>(target) = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
            return;
        case StoredKind::Int64:
            expect({SF::Int64, SF::Int32});
            if (primitive->primitive == SF::Int32)
                bits =
                    static_cast<std::uint64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
            *static_cast<std::int64_t*>(target) = static_cast<std::int64_t>(bits);
            return;
        case StoredKind::Single:
            expect({SF::Single});
            *static_cast<float*>(target) = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
            return;
        case StoredKind::Double:
            expect({SF::Double, SF::Single});
            *static_cast<double*>(target) = primitive->primitive == SF::Single
                                                ? std::bit_cast<float>(static_cast<std::uint32_t>(bits))
                                                : std::bit_cast<double>(bits);
            return;
        case StoredKind::DateTime: {
            expect({SF::DateTime});
            auto& date = *static_cast<Engine::DateTime*>(target);
            date.ticks = static_cast<std::int64_t>(bits & SF::DateTicksMask);
            auto kind = static_cast<std::uint8_t>(bits >> 62);
            if (kind > 2) Fail("unknown date kind");
            date.kind = static_cast<Engine::DateTimeKind>(kind);
            return;
        }
        case StoredKind::String: {
            auto& text = *static_cast<std::string*>(target);
            if (value.tag == Value::Null) {
                text.clear();
                return;
            }
            if (value.tag != Value::Reference) Fail("a text was expected");
            const Node& node = Resolve(value);
            if (node.form != Node::String) Fail("a text was expected");
            Spend(node.text.size() / 16);  // copies of one shared text count too
            text.assign(node.text);
            return;
        }
        case StoredKind::Object:
            *static_cast<std::any*>(target) = BindUntyped(value, depth + 1);
            return;
        case StoredKind::Record:
            if (value.tag == Value::Null) return;  // an absent record keeps its defaults
            if (value.tag != Value::Reference) Fail("a record was expected");
            BindRecord(Resolve(value), target, type.Record(), depth + 1);
            return;
        case StoredKind::Array:
            if (value.tag == Value::Null) {
                type.resize(target, 0);
                return;
            }
            if (value.tag != Value::Reference) Fail("an array was expected");
            BindArray(Resolve(value), target, type, depth + 1);
            return;
        case StoredKind::Shared:
            if (value.tag == Value::Null) {
                type.resetShared(target);
                return;
            }
            if (value.tag != Value::Reference) Fail("a record was expected");
            BindDerived(Resolve(value), target, type, depth + 1);
            return;
    }
}

void ObjectStreamReader::BindDerived(Node& node, void* target, const StoredType& type, int depth) {
    if (node.form != Node::Class) Fail("a record was expected");
    const Layout& layout = layouts_[static_cast<std::size_t>(node.layout)];
    const StorableRecord& base = type.Record();
    const StorableRecord* derived =
        layout.system ? nullptr : StorableRegistry::Find(layout.library, layout.name);
    if (!derived) Fail("class " + std::string(layout.name) + " is not a " + base.className);
    for (const StorableRecord::Base& each : derived->bases) {
        if (each.type != type.baseType) continue;
        BindRecord(node, each.makeShared(target), *derived, depth);
        return;
    }
    Fail("class " + std::string(layout.name) + " is not a " + base.className);
}

void ObjectStreamReader::BindRecord(Node& node, void* target, const StorableRecord& record, int depth) {
    if (node.form != Node::Class) Fail("a record was expected");
    Layout& layout = layouts_[static_cast<std::size_t>(node.layout)];
    if (!layout.record) {
        if (layout.system || layout.name != record.className ||
            LibrarySimpleName(layout.library) != LibrarySimpleName(record.library))
            Fail("class " + std::string(layout.name) + " is not a " + record.className);
        layout.record = &record;
        layout.memberOf.assign(layout.names.size(), -1);
        for (std::size_t i = 0; i < layout.names.size(); ++i)
            for (std::size_t m = 0; m < record.members.size(); ++m)
                if (record.members[m].name == layout.names[i]) layout.memberOf[i] = static_cast<int>(m);
    } else if (layout.record != &record) {
        Fail("class " + std::string(layout.name) + " is not a " + record.className);
    }
    if (node.visiting) Fail("a record contains itself");
    node.visiting = true;
    for (std::size_t i = 0; i < node.count; ++i) {
        int member = layout.memberOf[i];
        if (member < 0) continue;  // a member this version no longer keeps
        const StorableMember& field = record.members[static_cast<std::size_t>(member)];
        // Copied: binding reads only, but the value must not be a reference into a list that moves.
        const Value value = ValueOf(node, i);
        Bind(value, field.at(target), *field.type, depth);
    }
    node.visiting = false;
}

void ObjectStreamReader::BindArray(Node& node, void* target, const StoredType& type, int depth) {
    std::size_t size = node.count;
    if (node.form == Node::Class) {
        // A generic list: the first `_size` items of `_items`.
        const Layout& layout = layouts_[static_cast<std::size_t>(node.layout)];
        if (!layout.system || !layout.name.starts_with(SF::ListPrefix) || layout.names.size() != 3 ||
            layout.names[0] != "_items" || layout.names[1] != "_size")
            Fail("a list was expected");
        const Value& sizeValue = ValueOf(node, 1);
        if (sizeValue.tag != Value::Primitive || sizeValue.primitive != SF::Int32)
            Fail("a list was expected");
        Node& items = Resolve(ValueOf(node, 0));
        if (items.form != Node::Array) Fail("a list was expected");
        auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(sizeValue.bits));
        if (count < 0 || static_cast<std::size_t>(count) > items.count) Fail("list size past its items");
        if (node.visiting) Fail("a list contains itself");
        node.visiting = true;
        BindArray(items, target, type, depth + 1);
        node.visiting = false;
        type.resize(target, static_cast<std::size_t>(count));
        return;
    }
    if (node.form != Node::Array) Fail("an array was expected");
    if (node.visiting) Fail("an array contains itself");
    Spend(size);
    node.visiting = true;
    type.resize(target, size);
    for (std::size_t i = 0; i < size; ++i) Bind(ValueOf(node, i), type.at(target, i), *type.element, depth);
    node.visiting = false;
}

const StoredType* ObjectStreamReader::ListTypeOf(std::string_view className) const {
    if (className == "System.Int32") return &StoredTypeOf<std::vector<std::int32_t>>();
    if (className == "System.Single") return &StoredTypeOf<std::vector<float>>();
    if (className == "System.String") return &StoredTypeOf<std::vector<std::string>>();
    if (className == "System.Object") return &StoredTypeOf<std::vector<std::any>>();
    return nullptr;
}

std::any ObjectStreamReader::BindUntyped(const Value& value, int depth) {
    if (depth > MaxDepth) Fail("nested too deeply");
    if (value.tag == Value::Null) return {};
    const Value* primitive = value.tag == Value::Primitive ? &value : nullptr;
    Node* node = nullptr;
    if (!primitive) {
        node = &Resolve(value);
        primitive = BoxedValue(*node);
    }
    if (primitive) {
        const StoredType* type = nullptr;
        switch (primitive->primitive) {
            case SF::Boolean:
                type = &StoredTypeOf<bool>();
                break;
            case SF::Int32:
                type = &StoredTypeOf<std::int32_t>();
                break;
            case SF::Int64:
                type = &StoredTypeOf<std::int64_t>();
                break;
            case SF::Single:
                type = &StoredTypeOf<float>();
                break;
            case SF::Double:
                type = &StoredTypeOf<double>();
                break;
            case SF::DateTime:
                type = &StoredTypeOf<Engine::DateTime>();
                break;
            default:
                Fail("a number of a type no record keeps");
        }
        std::any box;
        Bind(*primitive, type->emplace(box), *type, depth);
        return box;
    }
    const StoredType* type = nullptr;
    if (node->form == Node::String) {
        type = &StoredTypeOf<std::string>();
    } else if (node->form == Node::Array) {
        const MemberType& element = node->element;
        if (element.binary == SF::Primitive && element.primitive == SF::Int32)
            type = ListTypeOf("System.Int32");
        else if (element.binary == SF::Primitive && element.primitive == SF::Single)
            type = ListTypeOf("System.Single");
        else if (element.binary == SF::String)
            type = ListTypeOf("System.String");
        else if (element.binary == SF::Object)
            type = ListTypeOf("System.Object");
        else if (element.binary == SF::Class) {
            const StorableRecord* record =
                StorableRegistry::Find(LibraryName(element.library), element.className);
            if (record) type = record->listType;
        }
        if (!type) Fail("an array of a type no record keeps");
    } else {
        const Layout& layout = layouts_[static_cast<std::size_t>(node->layout)];
        if (layout.system) {
            std::string_view name = layout.name;
            if (name.starts_with(SF::ListPrefix) && name.ends_with("]]")) {
                name = name.substr(SF::ListPrefix.size(), name.size() - SF::ListPrefix.size() - 2);
                std::size_t comma = name.find(", ");
                if (comma == std::string_view::npos) Fail("unknown list type");
                type = ListTypeOf(name.substr(0, comma));
                if (!type && !IsSystemName(name)) {
                    const StorableRecord* record =
                        StorableRegistry::Find(name.substr(comma + 2), name.substr(0, comma));
                    if (record) type = record->listType;
                }
            }
            if (!type) Fail("unknown class " + std::string(layout.name));
        } else {
            const StorableRecord* record = StorableRegistry::Find(layout.library, layout.name);
            if (!record) Fail("unknown class " + std::string(layout.name));
            type = record->type;
        }
    }
    std::any box;
    Bind(value, type->emplace(box), *type, depth);
    return box;
}

std::any ObjectStreamReader::ReadUntyped() {
    Parse();
    Value root;
    root.tag = Value::Reference;
    root.id = rootId_;
    return BindUntyped(root, 0);
}

void ObjectStreamReader::ReadInto(void* target, const StoredType& type) {
    Parse();
    Value root;
    root.tag = Value::Reference;
    root.id = rootId_;
    Bind(root, target, type, 0);
}

}  // namespace Ostrello::Serialization
