#pragma once

#include <memory>

#include "foundation/keys/key.h"

namespace Engine {
class SceneObject;
}

namespace Ostrello {

/// The base of key assets that apply an effect to a scene object: each application works on a
/// clone of the asset made for its target. (An effect brings the key's own `Initialize` back into
/// view with `using StatusEffect::Initialize`.)
class StatusEffect : public Key {
public:
    static void Describe(Engine::TypeBuilder<StatusEffect>& type);

    bool Applied() const { return applied_; }
    void SetApplied(bool applied) { applied_ = applied; }

    /// A clone of this effect, set up for `target`; the caller owns it.
    std::unique_ptr<StatusEffect> Create(Engine::SceneObject& target) const;

    using Key::Initialize;
    virtual bool CanApply() = 0;
    virtual void Apply() = 0;
    virtual void Remove() = 0;
    virtual void Initialize(Engine::SceneObject& target) = 0;

private:
    bool applied_ = false;
};

}  // namespace Ostrello
