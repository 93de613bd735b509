#pragma once

#include <stdexcept>

namespace Engine {

/// A content bundle, its manifest or its cache that cannot be used; the message says which and why.
class BundleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
