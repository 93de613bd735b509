#pragma once

#include <stdexcept>
#include <string>

namespace Ostrello::Serialization {

/// A value that cannot be written as, or read from, a binary object stream: an unregistered type,
/// or input that is truncated, malformed or beyond the reader's limits.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A type or value outside what the special-type conversions handle.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A stored record of one kind read back as a value of another.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Stored text that is not Base64.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Ostrello::Serialization
