#pragma once

namespace Ostrello {

/// Something that adds its mass to the body that carries it.
class IMassObject {
public:
    virtual ~IMassObject() = default;
    virtual float Mass() const = 0;
};

}  // namespace Ostrello
