#pragma once

#include <stdexcept>
#include <string>

namespace Ostrello {

/// A value of a type that an operation does not take: content or code misused it.
class UnsupportedTypeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A value read as a type that it is not, and cannot be converted to.
class InvalidConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Text that does not read as the number asked for.
class FormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// An operation asked of something that does not support it.
class NotImplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace Ostrello
