#include "foundation/serialization/xml_object_reader.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "foundation/serialization/serialization_error.h"

namespace Ostrello::Serialization {

namespace {
constexpr int MaxDepth = 64;

[[noreturn]] void Fail(const std::string& why) { throw SerializationError("Bad XML object: " + why); }

template <class N>
N Number(std::string_view text) {
    N value{};
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) Fail("not a number: " + std::string(text));
    return value;
}

const StoredType* UntypedType(std::string_view name) {
    if (name.empty() || name == "string") return &StoredTypeOf<std::string>();
    if (name == "bool") return &StoredTypeOf<bool>();
    if (name == "int") return &StoredTypeOf<std::int32_t>();
    if (name == "long") return &StoredTypeOf<std::int64_t>();
    if (name == "float") return &StoredTypeOf<float>();
    if (name == "double") return &StoredTypeOf<double>();
    return nullptr;
}

void ReadValue(const pugi::xml_node& node, void* target, const StoredType& type, int depth) {
    if (depth > MaxDepth) Fail("nested too deeply");
    std::string_view text = node.text().get();
    switch (type.kind) {
        case StoredKind::Bool:
            if (text == "true" || text == "1")
                *static_cast<bool*>(target) = true;
            else if (text == "false" || text == "0")
                *static_cast<bool*>(target) = false;
            else
                Fail("not a flag: " + std::string(text));
            return;
        case StoredKind::Int32:
            *static_cast<std::int32_t*>(target) = Number<std::int32_t>(text);
            return;
        case StoredKind::Int64:
            *static_cast<std::int64_t*>(target) = Number<std::int64_t>(text);
            return;
        case StoredKind::Single:
            *static_cast<float*>(target) = Number<float>(text);
            return;
        case StoredKind::Double:
            *static_cast<double*>(target) = Number<double>(text);
            return;
        case StoredKind::DateTime:
            static_cast<Engine::DateTime*>(target)->ticks = Number<std::int64_t>(text);
            return;
        case StoredKind::String:
            *static_cast<std::string*>(target) = std::string(text);
            return;
        case StoredKind::Record: {
            const StorableRecord& record = type.Record();
            for (const StorableMember& member : record.members) {
                pugi::xml_node child = node.child(member.name.c_str());
                if (child) ReadValue(child, member.at(target), *member.type, depth + 1);
            }
            return;
        }
        case StoredKind::Array: {
            std::size_t count = 0;
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
                if (child.type() == pugi::node_element) ++count;
            type.resize(target, count);
            std::size_t index = 0;
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
                if (child.type() == pugi::node_element)
                    ReadValue(child, type.at(target, index++), *type.element, depth + 1);
            return;
        }
        case StoredKind::Object: {
            std::string_view name = node.attribute("type").value();
            const StoredType* inner = UntypedType(name);
            if (!inner) {
                std::string_view library = node.attribute("library").value();
                const StorableRecord* record = StorableRegistry::Find(library, name);
                if (!record) Fail("unknown class " + std::string(name));
                inner = record->type;
            }
            auto& box = *static_cast<std::any*>(target);
            ReadValue(node, inner->emplace(box), *inner, depth + 1);
            return;
        }
        case StoredKind::Shared: {
            const StorableRecord* derived =
                StorableRegistry::Find(node.attribute("library").value(), node.attribute("type").value());
            if (derived)
                for (const StorableRecord::Base& base : derived->bases)
                    if (base.type == type.baseType) {
                        ReadValue(node, base.makeShared(target), *derived->type, depth + 1);
                        return;
                    }
            Fail("unknown class " + std::string(node.attribute("type").value()));
        }
    }
}
}  // namespace

std::any XmlObjectReader::Read(std::span<const std::uint8_t> bytes) const {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(bytes.data(), bytes.size());
    if (!parsed) Fail(parsed.description());
    pugi::xml_node root = document.document_element();
    if (!root) Fail("no root element");
    std::any result;
    ReadValue(root, type_.emplace(result), type_, 0);
    return result;
}

}  // namespace Ostrello::Serialization
