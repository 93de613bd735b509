/*
 * Enters the animation classes, records and enums into the TypeRegistry under fixed names. Code
 * that has only a name finds its class there, as AnimationPose does with the component name of a
 * binding, so changing a string here breaks data that uses the old one.
 */
#include "engine/animation/animation_registration.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/animation/position_constraint.h"
#include "engine/animation/video_player.h"
#include "engine/object/type_registry.h"
#include "engine/scene/component.h"

namespace Engine {

void RegisterAnimationTypes() {
    // Abstract, as Animate is pure virtual, but registered because Animator, Animation,
    // PlayableDirector and VideoPlayer name it as their base further down.
    TypeRegistry::Add<AnimatedComponent, Component>("AnimatedComponent");
    // AddRecord takes no base class: these are plain structs held by value inside others, as
    // AnimationClip holds its curves and events.
    TypeRegistry::AddRecord<AnimationBinding>("AnimationBinding");
    TypeRegistry::AddRecord<AnimationEvent>("AnimationEvent");
    TypeRegistry::AddRecord<RootMotionCurves>("RootMotionCurves");
    TypeRegistry::Add<AnimationClip, Asset>("AnimationClip");
    // Names and enumerators are paired by hand, so a new enumerator needs an entry here to have a
    // name.
    TypeRegistry::AddEnum<AnimatorParameterType>("AnimatorParameterType",
                                                 {{"Float", AnimatorParameterType::Float},
                                                  {"Int", AnimatorParameterType::Int},
                                                  {"Bool", AnimatorParameterType::Bool},
                                                  {"Trigger", AnimatorParameterType::Trigger}});
    // Animator::Holds gives these their meaning: If and IfNot only ask whether the parameter is
    // zero, the others compare it with the condition's threshold.
    TypeRegistry::AddEnum<AnimatorConditionMode>("AnimatorConditionMode",
                                                 {{"If", AnimatorConditionMode::If},
                                                  {"IfNot", AnimatorConditionMode::IfNot},
                                                  {"Greater", AnimatorConditionMode::Greater},
                                                  {"Less", AnimatorConditionMode::Less},
                                                  {"Equals", AnimatorConditionMode::Equals},
                                                  {"NotEqual", AnimatorConditionMode::NotEqual}});
    TypeRegistry::AddRecord<AnimatorParameter>("AnimatorParameter");
    TypeRegistry::AddRecord<AnimatorCondition>("AnimatorCondition");
    TypeRegistry::AddRecord<AnimatorTransition>("AnimatorTransition");
    TypeRegistry::AddRecord<AnimatorState>("AnimatorState");
    TypeRegistry::AddRecord<AnimatorLayer>("AnimatorLayer");
    TypeRegistry::Add<AnimatorController, Asset>("AnimatorController");
    // An Asset, which lets Animator::Build make clones for its own states through CloneAsset.
    TypeRegistry::Add<StateMachineBehaviour, Asset>("StateMachineBehaviour");
    TypeRegistry::Add<Animator, AnimatedComponent>("Animator");
    TypeRegistry::AddRecord<ConstraintSource>("ConstraintSource");
    // Its base here is Component, not AnimatedComponent, and the AnimationSystem holds entries of
    // the latter only.
    TypeRegistry::Add<PositionConstraint, Component>("PositionConstraint");
    TypeRegistry::AddEnum<AnimationWrap>("AnimationWrap", {{"Default", AnimationWrap::Default},
                                                           {"Once", AnimationWrap::Once},
                                                           {"Loop", AnimationWrap::Loop},
                                                           {"ClampForever", AnimationWrap::ClampForever}});
    TypeRegistry::Add<Animation, AnimatedComponent>("Animation");
    TypeRegistry::Add<TimelineClipAsset, Asset>("TimelineClipAsset");
    // A record without a base, unlike TimelineClipAsset above, which is an Asset in its own right.
    TypeRegistry::AddRecord<TimelineClip>("TimelineClip");
    TypeRegistry::Add<TrackAsset, Asset>("TrackAsset");
    TypeRegistry::Add<TimelineAsset, Asset>("TimelineAsset");
    // Has a name of its own beside AnimationWrap; the two share only the entry name Loop.
    TypeRegistry::AddEnum<DirectorWrap>(
        "DirectorWrap",
        {{"Hold", DirectorWrap::Hold}, {"Loop", DirectorWrap::Loop}, {"None", DirectorWrap::None}});
    TypeRegistry::Add<PlayableDirector, AnimatedComponent>("PlayableDirector");
    TypeRegistry::Add<VideoClip, Asset>("VideoClip");
    TypeRegistry::Add<VideoPlayer, AnimatedComponent>("VideoPlayer");
}

}  // namespace Engine
