#pragma once

#include <string>

#include "engine/object/event.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "foundation/application/initializable.h"

namespace Engine {
class Animator;
class MeshFilter;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace Ostrello {

class Entity;
class Identification;

/// Dresses its object from the entity of the identification at or above it, each time it is
/// initialised: by its own hook at `initializeMethod`, by an initializer, or by a context
/// identification whose selection changed. An identification without an entity builds nothing.
class EntityBuilder : public Engine::Component, public IInitializable {
public:
    static void Describe(Engine::TypeBuilder<EntityBuilder>& type);

    bool Initialized() const final { return false; }
    /// Applies the entity's data to this object.
    void Initialize() override = 0;
    virtual void Cleanup() {}

    /// The identification on this object or the nearest above it, looked up again once it is gone.
    Identification* ID();

    InitializeMethod initializeMethod = InitializeMethod::Created;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;

    /// The identification's entity; none when it has none. Throws without an identification.
    Entity* BuiltEntity();

private:
    Engine::Ref<Identification> id_;
};

/// Gives the animator on its object the controller under `animatorKey`.
class EntityAnimator : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntityAnimator>& type);

    void Initialize() override;
    Engine::Animator* Anim();

    std::string animatorKey = "Animator";

private:
    Engine::Ref<Engine::Animator> anim_;
};

/// Gives the mesh filter and the skinned renderer on its object the mesh under `meshKey` (none when
/// there is none).
class EntityMesh : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntityMesh>& type);

    void Initialize() override;
    Engine::MeshFilter* Filter();
    Engine::SkinnedMeshRenderer* SkinnedFilter();

    std::string meshKey = "Mesh";

private:
    Engine::Ref<Engine::MeshFilter> filter_;
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedFilter_;
};

/// Gives the sprite renderer on its object the sprite under `spriteKey`.
class EntitySprite : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntitySprite>& type);

    void Initialize() override;

    std::string spriteKey = "Sprite";
};

/// Places its object by the entity's data; a part without data stays as it is.
class EntityTransform : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntityTransform>& type);

    void Initialize() override;

    bool usePosition = true;
    bool useRotation = true;
    bool useScale = true;
    std::string positionKey = "Position";
    std::string rotationKey = "Rotation";
    std::string scaleKey = "Scale";
};

/// Raises `onUnlock` or `onLock` by the entity's unlock state when initialised.
class EntityLocker : public EntityBuilder {
public:
    static void Describe(Engine::TypeBuilder<EntityLocker>& type);

    void Initialize() override;

    Engine::Event<> onLock;
    Engine::Event<> onUnlock;
};

}  // namespace Ostrello
