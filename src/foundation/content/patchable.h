#pragma once

namespace Ostrello {

/// An object of a patch bundle that copies its settings onto the registered object it stands for.
class IPatchable {
public:
    virtual ~IPatchable() = default;
    /// Whether the patch was applied.
    virtual bool ApplyPatch() = 0;
};

}  // namespace Ostrello
