#pragma once

#include <cstdint>
#include <string_view>

// The numbers of the binary object stream. Stored format: every value here is fixed by data
// already on players' devices and by the other programs that read what this one writes.
namespace Ostrello::Serialization::StreamFormat {

enum RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    PrimitiveString = 18,
};

enum BinaryArrayType : std::uint8_t { SingleArray = 0, Jagged = 1, Rectangular = 2, SingleOffset = 3 };

/// The core library, as generic list types name their arguments.
inline constexpr std::string_view CoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
/// The one member of a boxed number.
inline constexpr std::string_view BoxedValueMember = "m_value";

/// The date's ticks are the low 62 bits; the top two hold its kind.
inline constexpr std::uint64_t DateTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

}  // namespace Ostrello::Serialization::StreamFormat
