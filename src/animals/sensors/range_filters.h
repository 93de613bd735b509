#pragma once

#include <string>

#include "base/maths.h"
#include "engine/content/asset.h"
#include "foundation/entities/filter.h"
#include "foundation/keys/key.h"

namespace Ostrello {

/// Passes what the sensing object can smell: an interest within the smell range that its entity's
/// data holds under `rangeKey`, measured from a point moved back against the wind.
class SmellFilter : public Engine::Asset, public IFilter {
public:
    static void Describe(Engine::TypeBuilder<SmellFilter>& type);

    /// Nothing can be smelled without knowing who smells.
    bool CheckFilter(const Identification* /*interest*/) override { return false; }
    bool CheckFilter(const Identification* interest, const Engine::SceneObject* self) override;

    std::string rangeKey;
    Engine::Vector3 wind{0, 0, 1};
};

/// Passes what the sensing object can hear: an interest within the radius of its own sphere
/// collider.
class SoundFilter : public Engine::Asset, public IFilter {
public:
    static void Describe(Engine::TypeBuilder<SoundFilter>& type);

    bool CheckFilter(const Identification* /*interest*/) override { return false; }
    /// False for an interest that has no sphere collider to sound within.
    bool CheckFilter(const Identification* interest, const Engine::SceneObject* self) override;

    Engine::Ref<Key> rangeKey;  // authored; the collider's radius is the range
};

}  // namespace Ostrello
