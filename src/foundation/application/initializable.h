#pragma once

#include <cstdint>

namespace Ostrello {

/// An object that is initialised on request, once unless forced.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual bool Initialized() const = 0;
    virtual void Initialize() = 0;
};

/// The lifecycle moment at which a component initialises. Stored as its number in content.
enum class InitializeMethod : std::int32_t { Created = 0, Started = 1, Enabled = 2, None = 3 };

}  // namespace Ostrello
