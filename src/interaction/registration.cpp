/*
 * Enters the interaction types in the engine's type registry, giving each a string name and, for
 * classes that have one, the base class. `RegisterInteractionTypes` is the entry point and runs
 * one helper per area. Within a helper, a base that belongs to the same area is added before the
 * classes derived from it. Bases such as `CacheBehaviour`, `UpdatingBehaviour` and `FastBehaviour`
 * are used but not added here. Recording also fills a second registry, the one for stored data.
 */
#include "interaction/registration.h"

#include "engine/content/asset.h"
#include "engine/object/type_registry.h"
#include "interaction/animations/state_behaviours.h"
#include "interaction/colliders/collision_effects.h"
#include "interaction/colliders/collision_events.h"
#include "interaction/colliders/propagators.h"
#include "interaction/colliders/triggers.h"
#include "interaction/control/controllers.h"
#include "interaction/control/dragable.h"
#include "interaction/control/grounded_control.h"
#include "interaction/control/selectable.h"
#include "interaction/input/accelerometer_input.h"
#include "interaction/input/control_input.h"
#include "interaction/input/gated_input.h"
#include "interaction/input/input_behaviour.h"
#include "interaction/input/input_block.h"
#include "interaction/input/input_controller.h"
#include "interaction/input/input_handler.h"
#include "interaction/input/scripted_input.h"
#include "interaction/particles/dynamic_particle_system.h"
#include "interaction/particles/global_particle_system.h"
#include "interaction/particles/global_particle_worker.h"
#include "interaction/particles/particle_emitter.h"
#include "interaction/particles/particle_mesh_renderer.h"
#include "interaction/particles/particle_pool.h"
#include "interaction/particles/particle_system_extension.h"
#include "interaction/recording/recorder.h"
#include "interaction/recording/recording_playback.h"
#include "interaction/recording/records.h"
#include "interaction/rendering/collections.h"
#include "interaction/rendering/device_dependant_rendering.h"
#include "interaction/rendering/lightmapped_template.h"
#include "interaction/rendering/material_origin_control.h"
#include "interaction/rendering/material_property_editing.h"
#include "interaction/rendering/mesh_extension.h"
#include "interaction/rendering/network_texture.h"
#include "interaction/rendering/shader_property_editing.h"
#include "interaction/rendering/shadow_object.h"
#include "interaction/rendering/video_player_events.h"
#include "interaction/userinput/control_capture.h"
#include "interaction/userinput/input_limiter.h"
#include "interaction/userinput/virtual_controls.h"

namespace Ostrello {
namespace {

// Shows the three forms of registration: `Add` names a class together with its base, `AddRecord` a
// plain value type without one, and `AddEnum` an enum with its constants.
void RegisterInput() {
    using Engine::Asset;
    using Engine::Component;
    using Engine::TypeRegistry;
    TypeRegistry::Add<InputController, Component>("InputController");
    TypeRegistry::Add<InputBlock, Component>("InputBlock");
    TypeRegistry::Add<InputHandler, Component>("InputHandler");
    TypeRegistry::AddRecord<ControlInput>("ControlInput");
    // This class and the next two have `Asset` as their base, unlike the components around them.
    // The second template argument has to follow the inheritance of the class.
    TypeRegistry::Add<StandardInput, Asset>("StandardInput");
    TypeRegistry::Add<CrossPlatformUserInput, Asset>("CrossPlatformUserInput");
    TypeRegistry::Add<AccelerometerInput, Asset>("AccelerometerInput");
    // Constants are listed by hand, so one added to the enum later has no name in the registry
    // until it gets a pair here.
    TypeRegistry::AddEnum<InputState>("InputState", {{"DOWN", InputState::DOWN}, {"UP", InputState::UP}});
    TypeRegistry::Add<InputBehaviour, Component>("InputBehaviour");
    // Nested types carry the name of their outer class, which keeps short names such as
    // "AxisInput" free for others.
    TypeRegistry::AddRecord<ScriptedInput::AxisInput>("ScriptedInput.AxisInput");
    TypeRegistry::AddRecord<ScriptedInput::ButtonInput>("ScriptedInput.ButtonInput");
    TypeRegistry::Add<ScriptedInput, Component>("ScriptedInput");
}

// The using directive opens `Control` inside this function only, so its names do not mix with
// those in the other helpers.
void RegisterControl() {
    using Engine::Component;
    using Engine::TypeRegistry;
    using namespace Control;
    // Qualified: the interface has a selectable control of its own.
    TypeRegistry::Add<Selectable, CacheBehaviour>("Ostrello.Control.Selectable");
    // The seven names cover each way of choosing at least one of three axes: 2 * 2 * 2 - 1 = 7.
    TypeRegistry::AddEnum<DragAxisType>("DragAxisType", {{"X", DragAxisType::X},
                                                         {"Y", DragAxisType::Y},
                                                         {"Z", DragAxisType::Z},
                                                         {"XY", DragAxisType::XY},
                                                         {"XZ", DragAxisType::XZ},
                                                         {"YZ", DragAxisType::YZ},
                                                         {"XYZ", DragAxisType::XYZ}});
    // The base is given as a C++ class, not as a string, so the qualified name under which
    // `Selectable` was added makes no difference here.
    TypeRegistry::Add<Dragable, Selectable>("Dragable");
    TypeRegistry::Add<GroundedControl, Component>("GroundedControl");
    TypeRegistry::Add<RigidbodyControl, Component>("RigidbodyControl");
    // Has `UpdatingBehaviour` as its base, whereas the two controls above derive from `Component`
    // directly.
    TypeRegistry::Add<TransformControl, UpdatingBehaviour>("TransformControl");
}

// Three levels deep, so the order of the lines matters: `TriggerBase`, then `Trigger`, then
// `SceneObjectTimescaleTrigger`.
void RegisterColliders() {
    using Engine::Component;
    using Engine::TypeRegistry;
    TypeRegistry::Add<Colliders::TriggerBase, CacheBehaviour>("TriggerBase");
    // Qualified: the services have a trigger of their own.
    TypeRegistry::Add<Colliders::Trigger, Colliders::TriggerBase>("Ostrello.Colliders.Trigger");
    TypeRegistry::Add<Colliders::SceneObjectTimescaleTrigger, Colliders::Trigger>(
        "SceneObjectTimescaleTrigger");
    // Hangs directly on `TriggerBase`, so it is a sibling of `Trigger` and does not count as one.
    TypeRegistry::Add<Colliders::TriggerStay, Colliders::TriggerBase>("TriggerStay");
    // Singular and plural are two different types: `CollisionEvent` is a plain record,
    // `CollisionEvents` a component. `CollisionEffect` and `CollisionEffects` below are split the
    // same way.
    TypeRegistry::AddRecord<CollisionEvent>("CollisionEvent");
    TypeRegistry::Add<CollisionEvents, CacheBehaviour>("CollisionEvents");
    TypeRegistry::AddRecord<CollisionEffect>("CollisionEffect");
    TypeRegistry::Add<CollisionEffects, Component>("CollisionEffects");
    TypeRegistry::Add<CollisionPropagator, Component>("CollisionPropagator");
    TypeRegistry::Add<ForcePropagator, Component>("ForcePropagator");
    TypeRegistry::Add<ColliderGroundedControl, Component>("ColliderGroundedControl");
}

// Names are shared across the whole registry, so a short name works only as long as no other area
// uses it; a clash calls for the full path, as with the swipe pad below.
void RegisterUserInput() {
    using Engine::Component;
    using Engine::TypeRegistry;
    using namespace Control::UserInput;
    TypeRegistry::Add<ButtonGroup, Component>("ButtonGroup");
    TypeRegistry::Add<DoubleTapButton, Component>("DoubleTapButton");
    // The base is the engine's own button, while `DoubleTapButton` above is a bare component
    // despite the similar name.
    TypeRegistry::Add<TapButton, Engine::Button>("TapButton");
    // Qualified: the game has a touch pad of the same name.
    TypeRegistry::Add<SwipePad, Component>("Ostrello.Control.UserInput.SwipePad");
    TypeRegistry::Add<ControlCaptureManager, Component>("ControlCaptureManager");
    TypeRegistry::Add<ControlCapture, Component>("ControlCapture");
    TypeRegistry::Add<InputLimiter, Component>("InputLimiter");
}

// Two pairs depend on the order here: `ParticlePool` follows `GlobalParticleSystem`, and
// `ParticleMeshRenderer` follows `DynamicParticleSystem`.
void RegisterParticles() {
    using Engine::Component;
    using Engine::TypeRegistry;
    TypeRegistry::Add<GlobalParticleSystem, Component>("GlobalParticleSystem");
    TypeRegistry::Add<ParticlePool, GlobalParticleSystem>("ParticlePool");
    TypeRegistry::AddEnum<EmissionMode>(
        "EmissionMode", {{"SIMPLE", EmissionMode::SIMPLE}, {"ADVANCED", EmissionMode::ADVANCED}});
    TypeRegistry::Add<GlobalParticleWorker, CacheBehaviour>("GlobalParticleWorker");
    TypeRegistry::Add<DynamicParticleSystem, Component>("DynamicParticleSystem");
    TypeRegistry::Add<ParticleMeshRenderer, DynamicParticleSystem>("ParticleMeshRenderer");
    TypeRegistry::Add<ParticleEmitter, Component>("ParticleEmitter");
    // `FastBehaviour` is the base that declares the `IntervalUpdate` this class overrides, so
    // naming `Component` here would leave out a level of the hierarchy.
    TypeRegistry::Add<ParticleSystemExtension, FastBehaviour>("ParticleSystemExtension");
}

// Two of the classes each have a nested enum called `PropertyType`. The local aliases keep them
// apart in the code, and the outer class in the string keeps them apart in the registry.
void RegisterRendering() {
    using Engine::Asset;
    using Engine::Component;
    using Engine::TypeRegistry;
    using EditedType = MaterialPropertyEditing::PropertyType;
    TypeRegistry::AddEnum<EditedType>("MaterialPropertyEditing.PropertyType",
                                      {{"Float", EditedType::Float},
                                       {"Color", EditedType::Color},
                                       {"Vector", EditedType::Vector},
                                       {"Texture", EditedType::Texture}});
    TypeRegistry::Add<MaterialPropertyEditing, Component>("MaterialPropertyEditing");
    using GlobalType = ShaderPropertyEditing::PropertyType;
    // Spelled in capitals, unlike the constants of the material enum above, and without a texture
    // entry. The two lists are not interchangeable.
    TypeRegistry::AddEnum<GlobalType>(
        "ShaderPropertyEditing.PropertyType",
        {{"FLOAT", GlobalType::FLOAT}, {"COLOR", GlobalType::COLOR}, {"VECTOR", GlobalType::VECTOR}});
    TypeRegistry::Add<ShaderPropertyEditing, UpdatingBehaviour>("ShaderPropertyEditing");
    TypeRegistry::Add<MaterialOriginControl, Component>("MaterialOriginControl");
    TypeRegistry::Add<MeshExtension, Component>("MeshExtension");
    // Each instantiation of the template is a separate class and needs its own entry before the
    // collection derived from it. The name is written by hand and leaves out the `Engine::Ref`
    // wrapper of the element type.
    TypeRegistry::Add<Collection<Engine::Ref<Engine::Mesh>>, Asset>("Collection<Mesh>");
    TypeRegistry::Add<MeshCollection, Collection<Engine::Ref<Engine::Mesh>>>("MeshCollection");
    TypeRegistry::Add<Collection<Engine::Ref<Engine::Sprite>>, Asset>("Collection<Sprite>");
    TypeRegistry::Add<SpriteCollection, Collection<Engine::Ref<Engine::Sprite>>>("SpriteCollection");
    TypeRegistry::Add<NetworkTexture, Component>("NetworkTexture");
    TypeRegistry::Add<ShadowObject, Component>("ShadowObject");
    TypeRegistry::Add<VideoPlayerEvents, Component>("VideoPlayerEvents");
    using Mode = DeviceDependantRendering::RenderMode;
    TypeRegistry::AddEnum<Mode>("DeviceDependantRendering.RenderMode",
                                {{"Disable", Mode::Disable},
                                 {"DisableComponent", Mode::DisableComponent},
                                 {"SwitchMaterial", Mode::SwitchMaterial}});
    TypeRegistry::Add<DeviceDependantRendering, Component>("DeviceDependantRendering");
    TypeRegistry::Add<LightmappedTemplate, Component>("LightmappedTemplate");
    // Derives from `LightmappedTemplate`, so it has to stay below that line.
    TypeRegistry::Add<LightmappedTemplateBatching, LightmappedTemplate>("LightmappedTemplateBatching");
}

// The enum and the record come before `Recorder`, whose fields `mode` and `recordingStates` are
// made of them.
void RegisterRecording() {
    using Engine::Component;
    using Engine::TypeRegistry;
    TypeRegistry::AddEnum<Recorder::RecordMode>(
        "Recorder.RecordMode",
        {{"Frame", Recorder::RecordMode::Frame}, {"Snapshot", Recorder::RecordMode::Snapshot}});
    // A plain value held in the recorder's list, not a component, hence no base class.
    TypeRegistry::AddRecord<Recorder::RecordingState>("Recorder.RecordingState");
    TypeRegistry::Add<Recorder, Component>("Recorder");
    TypeRegistry::Add<RecordingPlayback, Component>("RecordingPlayback");
    // The record classes are not in the type registry. They go to the storage registry instead,
    // which `Recorder::Save` and `RecordingPlayback::Load` depend on for their lists of `IRecord`.
    RegisterRecordStorage();
}

// These classes derive from `StateMachineBehaviour` rather than `Component`,
// `AnimationStateInputControl` included, although its name lacks the prefix of the others.
void RegisterStateBehaviours() {
    using Engine::StateMachineBehaviour;
    using Engine::TypeRegistry;
    TypeRegistry::AddEnum<StateAnimatorDeactivate::StateMethod>(
        "StateAnimatorDeactivate.StateMethod", {{"Enter", StateAnimatorDeactivate::StateMethod::Enter},
                                                {"Exit", StateAnimatorDeactivate::StateMethod::Exit}});
    TypeRegistry::Add<StateAnimatorDeactivate, StateMachineBehaviour>("StateAnimatorDeactivate");
    TypeRegistry::Add<StateAudio, StateMachineBehaviour>("StateAudio");
    TypeRegistry::Add<StateBodyPartControl, StateMachineBehaviour>("StateBodyPartControl");
    TypeRegistry::Add<StateDeactivate, StateMachineBehaviour>("StateDeactivate");
    TypeRegistry::Add<StateFloatParameterSet, StateMachineBehaviour>("StateFloatParameterSet");
    TypeRegistry::Add<StateRandomizer, StateMachineBehaviour>("StateRandomizer");
    TypeRegistry::Add<AnimationStateInputControl, StateMachineBehaviour>("AnimationStateInputControl");
}

}  // namespace

// No helper names a base class that another helper adds, so the calls do not depend on each other
// for their bases. A new type belongs in the helper of its area, below its base, and a new helper
// has to be called here to take effect.
void RegisterInteractionTypes() {
    RegisterInput();
    RegisterControl();
    RegisterUserInput();
    RegisterParticles();
    RegisterColliders();
    RegisterRendering();
    RegisterStateBehaviours();
    RegisterRecording();
}

}  // namespace Ostrello
