#include "foundation/keys/state_key.h"

namespace Ostrello {

void StateKey::Describe(Engine::TypeBuilder<StateKey>& type) { type.Field("autoLoad", &StateKey::autoLoad); }

void StateKey::Initialize() {
    Key::Initialize();
    if (autoLoad) Load();
}

bool StateKey::ApplyPatch() {
    const bool applied = Key::ApplyPatch();
    if (applied)
        if (auto* registered = GetKey<StateKey>(id)) registered->autoLoad = autoLoad;
    return applied;
}

}  // namespace Ostrello
