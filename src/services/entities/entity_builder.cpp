/*
 * Applies an entity's data to scene objects. The base class calls `Initialize` from the hook that
 * `initializeMethod` selects; each builder then gets the entity through `BuiltEntity`, stops if
 * there is none, and otherwise reads its data by key or raises an event. Initialising again
 * repeats the work, so a builder can be run anew after the entity changes.
 */
#include "services/entities/entity_builder.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"

namespace Ostrello {

void EntityBuilder::Describe(Engine::TypeBuilder<EntityBuilder>& type) {
    type.Field("initializeMethod", &EntityBuilder::initializeMethod)
        .Method("Initialize", &EntityBuilder::Initialize)
        .Method("Cleanup", &EntityBuilder::Cleanup);
}

void EntityBuilder::OnCreated() {
    Component::OnCreated();
    if (initializeMethod == InitializeMethod::Created) Initialize();
}

void EntityBuilder::OnStarted() {
    Component::OnStarted();
    if (initializeMethod == InitializeMethod::Started) Initialize();
}

void EntityBuilder::OnEnabled() {
    Component::OnEnabled();
    // Runs at each enabling, so changes made to the entity while the object was disabled are
    // picked up.
    if (initializeMethod == InitializeMethod::Enabled) Initialize();
}

// The identification found first is kept while it exists: moving the object under another one does
// not change which entity it is built from.
Identification* EntityBuilder::ID() {
    if (!id_) id_ = GetSceneObject().GetComponentInParent<Identification>();
    return id_.Get();
}

Entity* EntityBuilder::BuiltEntity() {
    Identification* id = ID();
    if (!id)
        throw std::runtime_error("The builder on " + GetSceneObject().Path() +
                                 " has no identification above it");
    return id->Key();
}

void EntityAnimator::Describe(Engine::TypeBuilder<EntityAnimator>& type) {
    type.Field("animatorKey", &EntityAnimator::animatorKey);
}

Engine::Animator* EntityAnimator::Anim() {
    // Only a found animator is remembered; without one, each call searches again.
    if (!anim_) anim_ = GetComponent<Engine::Animator>();
    return anim_.Get();
}

void EntityAnimator::Initialize() {
    Entity* built = BuiltEntity();
    if (!built) return;
    // Without data under the key the controller is null and is still assigned, so the one from a
    // previous entity does not remain.
    auto* controller = built->GetData<Engine::AnimatorController*>(animatorKey, nullptr);
    if (Engine::Animator* animator = Anim()) animator->SetController(controller);
}

void EntityMesh::Describe(Engine::TypeBuilder<EntityMesh>& type) {
    type.Field("meshKey", &EntityMesh::meshKey);
}

Engine::MeshFilter* EntityMesh::Filter() {
    if (!filter_) filter_ = GetComponent<Engine::MeshFilter>();
    return filter_.Get();
}

Engine::SkinnedMeshRenderer* EntityMesh::SkinnedFilter() {
    if (!skinnedFilter_) skinnedFilter_ = GetComponent<Engine::SkinnedMeshRenderer>();
    return skinnedFilter_.Get();
}

// Either component may be absent: the mesh goes to whichever of the two is found, and an object
// with neither is left alone.
void EntityMesh::Initialize() {
    Entity* built = BuiltEntity();
    if (!built) return;
    // A missing mesh becomes null and replaces the one in place, so an earlier entity's mesh is
    // not shown for this one.
    auto* mesh = built->GetData<Engine::Mesh*>(meshKey, nullptr);
    if (Engine::MeshFilter* filter = Filter()) filter->sharedMesh = mesh;
    if (Engine::SkinnedMeshRenderer* skinned = SkinnedFilter()) skinned->sharedMesh = mesh;
}

void EntitySprite::Describe(Engine::TypeBuilder<EntitySprite>& type) {
    type.Field("spriteKey", &EntitySprite::spriteKey);
}

void EntitySprite::Initialize() {
    Entity* built = BuiltEntity();
    if (!built) return;
    auto* renderer = GetComponent<Engine::SpriteRenderer>();
    // The renderer is required here, whereas the animator and mesh builders skip a missing
    // component. The entity is tested first, so an object without one returns before this can
    // throw.
    if (!renderer)
        throw std::runtime_error("The sprite builder on " + GetSceneObject().Path() +
                                 " has no sprite renderer");
    renderer->sprite = built->GetData<Engine::Sprite*>(spriteKey, nullptr);
}

void EntityTransform::Describe(Engine::TypeBuilder<EntityTransform>& type) {
    type.Field("usePosition", &EntityTransform::usePosition)
        .Field("useRotation", &EntityTransform::useRotation)
        .Field("useScale", &EntityTransform::useScale)
        .Field("positionKey", &EntityTransform::positionKey)
        .Field("rotationKey", &EntityTransform::rotationKey)
        .Field("scaleKey", &EntityTransform::scaleKey);
}

void EntityTransform::Initialize() {
    Entity* built = BuiltEntity();
    if (!built) return;
    Engine::Transform& transform = GetTransform();
    // The current local value serves as the default, so a missing key writes back what is there.
    // After a change from an entity with a position to one without, the object therefore keeps the
    // first entity's position.
    if (usePosition) transform.SetLocalPosition(built->GetData(positionKey, transform.LocalPosition()));
    if (useRotation) transform.SetLocalRotation(built->GetData(rotationKey, transform.LocalRotation()));
    if (useScale) transform.SetLocalScale(built->GetData(scaleKey, transform.LocalScale()));
}

void EntityLocker::Describe(Engine::TypeBuilder<EntityLocker>& type) {
    type.Field("onLock", &EntityLocker::onLock).Field("onUnlock", &EntityLocker::onUnlock);
}

void EntityLocker::Initialize() {
    Entity* built = BuiltEntity();
    if (!built) return;
    // The state is read only at this moment: a later unlock raises nothing until the builder is
    // initialised again, and initialising twice in the same state raises the same event twice.
    if (built->IsUnlocked())
        onUnlock.Invoke();
    else
        onLock.Invoke();
}

}  // namespace Ostrello
