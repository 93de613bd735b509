#pragma once

#include <any>
#include <cstdint>
#include <span>

#include "foundation/serialization/storable_type.h"

namespace Ostrello::Serialization {

/// Reads values that older versions stored as XML; nothing writes that form any more.
/// The root element holds the requested type: a number, flag or date (ticks) as its text, a text
/// as itself, a record as one child element per member named like it, a list as one child per
/// item, and an untyped value with a `type` attribute ("bool", "int", "long", "float", "double",
/// "string", or a registered class name with a `library` attribute). Faults are a
/// `SerializationError`.
class XmlObjectReader {
public:
    explicit XmlObjectReader(const StoredType& type) : type_(type) {}

    std::any Read(std::span<const std::uint8_t> bytes) const;

private:
    const StoredType& type_;
};

}  // namespace Ostrello::Serialization
