#include "engine/registration.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/content/content_library.h"
#include "engine/graphics/graphics_registration.h"
#include "engine/object/type_registry.h"
#include "engine/particles/particles_registration.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/physics/joint_settings.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Engine {

void RegisterEngineTypes() {
    TypeRegistry::Add<SceneObject, SceneObject>("SceneObject");
    TypeRegistry::Add<Component, Component>("Component");
    TypeRegistry::Add<Transform, Component>("Transform");
    TypeRegistry::Add<Asset, Asset>("Asset");
    RegisterGraphicsTypes();
    RegisterParticleTypes();
    TypeRegistry::Add<AudioClip, Asset>("AudioClip");
    TypeRegistry::Add<AudioMixerGroup, Asset>("AudioMixerGroup");
    TypeRegistry::AddRecord<AudioMixerParameter>("AudioMixerParameter");
    TypeRegistry::Add<AudioMixer, Asset>("AudioMixer");
    TypeRegistry::AddRecord<AudioMixerSnapshotValue>("AudioMixerSnapshotValue");
    TypeRegistry::Add<AudioMixerSnapshot, Asset>("AudioMixerSnapshot");
    TypeRegistry::Add<AudioSource, Component>("AudioSource");
    TypeRegistry::Add<AudioListener, Component>("AudioListener");

    TypeRegistry::Add<PhysicsMaterial, Asset>("PhysicsMaterial");
    TypeRegistry::AddEnum<ForceMode>("ForceMode", {{"Force", ForceMode::Force},
                                                   {"Acceleration", ForceMode::Acceleration},
                                                   {"Impulse", ForceMode::Impulse},
                                                   {"VelocityChange", ForceMode::VelocityChange}});
    TypeRegistry::AddEnum<RigidbodyInterpolation>("RigidbodyInterpolation",
                                                  {{"None", RigidbodyInterpolation::None},
                                                   {"Interpolate", RigidbodyInterpolation::Interpolate},
                                                   {"Extrapolate", RigidbodyInterpolation::Extrapolate}});
    TypeRegistry::AddEnum<CollisionDetectionMode>(
        "CollisionDetectionMode",
        {{"Discrete", CollisionDetectionMode::Discrete}, {"Continuous", CollisionDetectionMode::Continuous}});
    using C = RigidbodyConstraints;
    TypeRegistry::AddEnum<RigidbodyConstraints>("RigidbodyConstraints",
                                                {{"None", C::None},
                                                 {"FreezePositionX", C::FreezePositionX},
                                                 {"FreezePositionY", C::FreezePositionY},
                                                 {"FreezePositionZ", C::FreezePositionZ},
                                                 {"FreezePosition", C::FreezePosition},
                                                 {"FreezeRotationX", C::FreezeRotationX},
                                                 {"FreezeRotationY", C::FreezeRotationY},
                                                 {"FreezeRotationZ", C::FreezeRotationZ},
                                                 {"FreezeRotation", C::FreezeRotation},
                                                 {"FreezeAll", C::FreezeAll}});
    TypeRegistry::Add<Rigidbody, Component>("Rigidbody");
    TypeRegistry::Add<Collider, Component>("Collider");
    TypeRegistry::Add<BoxCollider, Collider>("BoxCollider");
    TypeRegistry::Add<SphereCollider, Collider>("SphereCollider");
    TypeRegistry::Add<CapsuleCollider, Collider>("CapsuleCollider");
    TypeRegistry::AddRecord<JointLimits>("JointLimits");
    TypeRegistry::AddRecord<JointSpring>("JointSpring");
    TypeRegistry::AddRecord<JointMotor>("JointMotor");
    TypeRegistry::Add<HingeJoint, Component>("HingeJoint");

    TypeRegistry::AddEnum<RigidbodyType2D>("RigidbodyType2D", {{"Dynamic", RigidbodyType2D::Dynamic},
                                                               {"Kinematic", RigidbodyType2D::Kinematic},
                                                               {"Static", RigidbodyType2D::Static}});
    TypeRegistry::AddEnum<ForceMode2D>("ForceMode2D",
                                       {{"Force", ForceMode2D::Force}, {"Impulse", ForceMode2D::Impulse}});
    TypeRegistry::Add<Rigidbody2D, Component>("Rigidbody2D");
    TypeRegistry::Add<Collider2D, Component>("Collider2D");
    TypeRegistry::Add<BoxCollider2D, Collider2D>("BoxCollider2D");
    TypeRegistry::Add<CircleCollider2D, Collider2D>("CircleCollider2D");
    TypeRegistry::Add<HingeJoint2D, Component>("HingeJoint2D");
}

void AddEngineImporters(ContentLibrary& content) {
    AddGraphicsImporters(content);
    content.AddImporter(".wav", [](std::string_view path, std::string_view bytes) -> std::unique_ptr<Asset> {
        return AudioClip::FromBytes(path, std::as_bytes(std::span(bytes.data(), bytes.size())));
    });
}

}  // namespace Engine
