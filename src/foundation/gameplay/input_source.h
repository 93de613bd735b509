#pragma once

#include <string_view>

#include "base/maths.h"

namespace Ostrello {

/// A source of pointer, axis and button input that gameplay components read in place of the
/// engine's input, so that a scene can swap it for a gated, virtual, tilted or scripted one.
class IInput {
public:
    virtual ~IInput() = default;
    /// The pointer position in screen pixels.
    virtual Engine::Vector3 mousePosition() = 0;
    virtual float GetAxis(std::string_view axis) = 0;
    virtual float GetAxisRaw(std::string_view axis) = 0;
    /// Held.
    virtual bool GetButton(std::string_view button) = 0;
    virtual bool GetButtonDown(std::string_view button) = 0;
    virtual bool GetButtonUp(std::string_view button) = 0;
};

}  // namespace Ostrello
