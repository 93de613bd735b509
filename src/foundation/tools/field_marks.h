#pragma once

namespace Ostrello {

// Marks that a content editor reads beside a class's description; they change nothing at run time.

/// The field is shown but cannot be edited.
struct ReadOnlyAttribute {};
/// Each component of a vector field is edited within `min` to `max`.
struct RangedVectorAttribute {
    float min = 0;
    float max = 0;
};
/// An enumeration field is edited as a set of flags.
struct EnumFlagAttribute {};

}  // namespace Ostrello
