#include "foundation/serialization/animation_curve_serializable.h"

#include "foundation/serialization/value_records.h"

namespace Ostrello::Serialization {

namespace {
std::int32_t StoredWrap(Engine::CurveWrap wrap) {
    switch (wrap) {
        case Engine::CurveWrap::Loop:
            return 2;
        case Engine::CurveWrap::PingPong:
            return 4;
        default:
            return 1;
    }
}

Engine::CurveWrap WrapOf(std::int32_t stored) {
    if (stored == 2) return Engine::CurveWrap::Loop;
    if (stored == 4) return Engine::CurveWrap::PingPong;
    return Engine::CurveWrap::Clamp;
}
}  // namespace

void KeyframeSerializable::Describe(StorableBuilder<KeyframeSerializable>& type) {
    type.Name("Ostrello.Serialization.KeyframeSerializable", FrameworkLibrary)
        .ValueType()
        .Member<&KeyframeSerializable::inTangent>("inTangent")
        .Member<&KeyframeSerializable::outTangent>("outTangent")
        .Member<&KeyframeSerializable::time>("time")
        .Member<&KeyframeSerializable::value>("value");
}

AnimationCurveSerializable::AnimationCurveSerializable(const Engine::AnimationCurve& curve)
    : postWrapMode(StoredWrap(curve.postWrap)), preWrapMode(StoredWrap(curve.preWrap)) {
    frames.reserve(curve.Keys().size());
    for (const Engine::Keyframe& key : curve.Keys()) frames.emplace_back(key);
}

Engine::AnimationCurve AnimationCurveSerializable::ToAnimationCurve() const {
    std::vector<Engine::Keyframe> keys;
    keys.reserve(frames.size());
    for (const KeyframeSerializable& frame : frames) keys.push_back(frame.ToKeyframe());
    Engine::AnimationCurve curve(std::move(keys));
    curve.preWrap = WrapOf(preWrapMode);
    curve.postWrap = WrapOf(postWrapMode);
    return curve;
}

void AnimationCurveSerializable::Describe(StorableBuilder<AnimationCurveSerializable>& type) {
    type.Name("Ostrello.Serialization.AnimationCurveSerializable", FrameworkLibrary)
        .Member<&AnimationCurveSerializable::frames>("frames")
        .Member<&AnimationCurveSerializable::postWrapMode>("postWrapMode")
        .Member<&AnimationCurveSerializable::preWrapMode>("preWrapMode");
}

}  // namespace Ostrello::Serialization
