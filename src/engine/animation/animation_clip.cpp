/*
 * Turns playing time into clip time and root movement, and delivers clip events to an object's
 * components. Length underlies the timing: ClipTime and RootAt both wrap or clamp by it, depending
 * on the loop flag, and RootMotionBetween is the difference of two RootAt results. An event with
 * an argument finds its method by name on each component and converts the text to that method's
 * parameter type; a failed conversion or a standard exception is reported to the current world,
 * and the remaining components still get the event.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <charconv>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Takes the last key as the latest, so it relies on keys being in ascending time.
float LastKeyTime(const AnimationCurve& curve) {
    return curve.Keys().empty() ? 0.0f : curve.Keys().back().time;
}

// Succeeds only when the whole text is one number: "12" reads, while "12x", " 12", an empty text
// or a value out of range fails.
template <class N>
bool Parse(const std::string& text, N& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && stop == end;
}

// The event's text read as `parameter`'s type into `value`; false when it does not read as one.
bool ReadArgument(const ValueType& parameter, const std::string& text, void* value) {
    switch (parameter.kind) {
        case ValueKind::Bool:
            if (text != "true" && text != "false") return false;
            *static_cast<bool*>(value) = text == "true";
            return true;
        case ValueKind::Int:
            return Parse(text, *static_cast<int*>(value));
        case ValueKind::Float:
            return Parse(text, *static_cast<float*>(value));
        case ValueKind::String:
            *static_cast<std::string*>(value) = text;
            return true;
        default:
            return false;
    }
}

}  // namespace

void AnimationBinding::Describe(TypeBuilder<AnimationBinding>& type) {
    type.Field("path", &AnimationBinding::path)
        .Field("component", &AnimationBinding::component)
        .Field("property", &AnimationBinding::property)
        .Field("curve", &AnimationBinding::curve);
}

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& type) {
    type.Field("time", &AnimationEvent::time)
        .Field("call", &AnimationEvent::call)
        .Field("argument", &AnimationEvent::argument);
}

bool AnimationEvent::Send(SceneObject& target) const {
    if (argument.empty()) return target.SendMessage(call);
    // Each component gets the argument as its own operation reads it.
    bool handled = false;
    // Reading the size anew on each pass keeps the index in bounds when an invoked method changes
    // the component list.
    for (std::size_t i = 0; i < target.Components().size(); ++i) {
        Component& component = *target.Components()[i];
        const MethodInfo* method = component.GetType().FindMethod(call);
        if (!method) continue;
        // Set before the argument is read, so true means that some component has the method, even
        // if its argument was refused or the call threw.
        handled = true;
        try {
            // A method without a parameter is still called, and the argument is ignored.
            if (!method->parameter) {
                method->Invoke(component);
                continue;
            }
            bool yesNo = false;
            int whole = 0;
            float number = 0;
            std::string text;
            ValueKind kind = method->parameter->kind;
            // The pointer must match the type ReadArgument casts to for this kind. Kinds not
            // listed fall through to the string, but ReadArgument refuses them before writing
            // anything.
            void* value = kind == ValueKind::Bool    ? static_cast<void*>(&yesNo)
                          : kind == ValueKind::Int   ? static_cast<void*>(&whole)
                          : kind == ValueKind::Float ? static_cast<void*>(&number)
                                                     : static_cast<void*>(&text);
            if (!ReadArgument(*method->parameter, argument, value)) {
                World::Current().ReportFailure(
                    &component, "the animation event " + call + " has the argument '" + argument +
                                    "', which is not a " + method->parameter->name);
                continue;
            }
            method->Invoke(component, value);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(&component, call + ": " + error.what());
        }
    }
    return handled;
}

void RootMotionCurves::Describe(TypeBuilder<RootMotionCurves>& type) {
    type.Field("positionX", &RootMotionCurves::positionX)
        .Field("positionY", &RootMotionCurves::positionY)
        .Field("positionZ", &RootMotionCurves::positionZ)
        .Field("rotationX", &RootMotionCurves::rotationX)
        .Field("rotationY", &RootMotionCurves::rotationY)
        .Field("rotationZ", &RootMotionCurves::rotationZ);
}

// Only the presence of keys counts: a curve with a single key of value 0 already makes this false.
bool RootMotionCurves::IsEmpty() const {
    for (const AnimationCurve* curve :
         {&positionX, &positionY, &positionZ, &rotationX, &rotationY, &rotationZ})
        if (!curve->Keys().empty()) return false;
    return true;
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("curves", &AnimationClip::curves)
        .Field("events", &AnimationClip::events)
        .Field("rootMotion", &AnimationClip::rootMotion);
}

// A positive stored length wins, even over later keys. Otherwise the latest key or event decides:
// keys ending at 1.5 and an event at 2 give 2, and a clip with neither gives 0. The scan runs on
// every call.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (const AnimationBinding& binding : curves) last = std::max(last, LastKeyTime(binding.curve));
    for (const AnimationEvent& event : events) last = std::max(last, event.time);
    const RootMotionCurves& root = rootMotion;
    for (const AnimationCurve* curve : {&root.positionX, &root.positionY, &root.positionZ, &root.rotationX,
                                        &root.rotationY, &root.rotationZ})
        last = std::max(last, LastKeyTime(*curve));
    return last;
}

// For a 2-second clip, 4.5 becomes 0.5 when looping and 2 when not. Exactly 2 wraps to 0 in a loop
// but stays 2 otherwise.
float AnimationClip::ClipTime(float stateTime) const {
    float clipLength = Length();
    if (clipLength <= 0) return 0;
    if (!loop) return std::clamp(stateTime, 0.0f, clipLength);
    float wrapped = std::fmod(stateTime, clipLength);
    // fmod keeps the sign of its first operand, so -0.5 in a 2-second loop needs the length added
    // to become 1.5.
    return wrapped < 0 ? wrapped + clipLength : wrapped;
}

// Playing time `stateTime` of a looping clip has gone through whole passes, each of which moved
// the root by the curve's change over the clip.
Vector3 AnimationClip::RootAt(float stateTime, const AnimationCurve& x, const AnimationCurve& y,
                              const AnimationCurve& z) const {
    auto sample = [&](float t) { return Vector3(x.Evaluate(t), y.Evaluate(t), z.Evaluate(t)); };
    float clipLength = Length();
    // Without looping the root holds its end position, so time beyond the clip adds no motion.
    if (!loop || clipLength <= 0) return sample(std::clamp(stateTime, 0.0f, std::max(clipLength, 0.0f)));
    // If x rises evenly from 0 to 3 over 2 seconds, time 5 makes 2 passes: 2 * 3 plus the sample
    // at 1, which is 1.5, gives 7.5. Rounding down also keeps the remainder non-negative for
    // negative times.
    float passes = std::floor(stateTime / clipLength);
    return passes * (sample(clipLength) - sample(0)) + sample(stateTime - passes * clipLength);
}

// Subtracting accumulated values keeps motion continuous across the loop point: with that same
// curve, 1.5 to 2.5 gives 3.75 - 2.25 = 1.5, where wrapped samples would jump back by 1.5.
// Rotation is subtracted per axis without reduction, so a curve rising by 360 yields 360, not 0.
void AnimationClip::RootMotionBetween(float from, float to, Vector3& position, Vector3& degrees) const {
    const RootMotionCurves& root = rootMotion;
    position = RootAt(to, root.positionX, root.positionY, root.positionZ) -
               RootAt(from, root.positionX, root.positionY, root.positionZ);
    degrees = RootAt(to, root.rotationX, root.rotationY, root.rotationZ) -
              RootAt(from, root.rotationX, root.rotationY, root.rotationZ);
}

}  // namespace Engine
