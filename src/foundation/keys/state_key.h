#pragma once

#include "foundation/keys/key.h"

namespace Ostrello {

/// A key with state of its own that it loads when keys are initialised (unless `autoLoad` is off).
class StateKey : public Key {
public:
    static void Describe(Engine::TypeBuilder<StateKey>& type);

    using Key::Load;
    using Key::Save;
    virtual void Load() = 0;
    virtual void Save() = 0;

    void Initialize() override;
    /// Also copies `autoLoad` onto the registered state key.
    bool ApplyPatch() override;

    bool autoLoad = true;
};

}  // namespace Ostrello
