/*
 * Turns clip curves into writes to component properties. Bind resolves a clip's curves once into
 * indices into channels_, and curves that reach the same component, field and part share a
 * channel, which is where clips blend. A frame runs BeginLayer, Add for the playing clips and
 * EndLayer for one layer after another from the bottom up, then Apply once. Apply writes the
 * results and clears the keyed flags and root motion, while a channel's original value and
 * wasKeyed carry over to the next frame.
 */
#include "engine/animation/animation_pose.h"

#include <cmath>

#include "base/log.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// The parts a binding may name after a dot, by kind; empty: the whole value only.
int PartIndex(ValueKind kind, std::string_view part) {
    // Only a one-letter part can match: "y" on a Vec3 gives 1, while "xy" or nothing after the dot
    // gives -2. That stays apart from -1, which stands for the whole value in a channel.
    auto index = [&](std::string_view names) -> int {
        std::size_t at = part.size() == 1 ? names.find(part[0]) : std::string_view::npos;
        return at == std::string_view::npos ? -2 : static_cast<int>(at);
    };
    switch (kind) {
        case ValueKind::Vec2:
        case ValueKind::Vec2Int:
            return index("xy");
        case ValueKind::Vec3:
        case ValueKind::Vec3Int:
            return index("xyz");
        case ValueKind::Vec4:
        case ValueKind::Quat:
            return index("xyzw");
        case ValueKind::Color:
            return index("rgba");
        default:
            return -2;
    }
}

// The kinds a curve can key without naming a part. A Bool is among them because it reads as 0 or 1
// and is written by a threshold.
bool IsWholeNumberKind(ValueKind kind) {
    return kind == ValueKind::Float || kind == ValueKind::Int || kind == ValueKind::Bool;
}

// Animated values are small plain ones, read and written through a buffer on the stack.
struct Buffer {
    // Has to hold the largest kind that PartIndex or IsWholeNumberKind lets through. Nothing
    // destroys what is constructed in it, so a kind that owns resources must not be let in.
    alignas(16) unsigned char bytes[32];
};

// `part` is ignored for single numbers, whose channels carry -1; for the other kinds it must be an
// index from PartIndex.
float ReadPart(ValueKind kind, const void* value, int part) {
    switch (kind) {
        case ValueKind::Float:
            return *static_cast<const float*>(value);
        case ValueKind::Int:
            return static_cast<float>(*static_cast<const int*>(value));
        case ValueKind::Bool:
            return *static_cast<const bool*>(value) ? 1.0f : 0.0f;
        case ValueKind::Vec2Int:
            return static_cast<float>((*static_cast<const Vector2Int*>(value))[part]);
        case ValueKind::Vec3Int:
            return static_cast<float>((*static_cast<const Vector3Int*>(value))[part]);
        // The members are taken by name, so that part 0 is x and part 3 is w whatever order
        // Quaternion stores them in.
        case ValueKind::Quat: {
            const auto& q = *static_cast<const Quaternion*>(value);
            const float parts[4] = {q.x, q.y, q.z, q.w};
            return parts[part];
        }
        default:  // vectors and colours: floats in a row
            return static_cast<const float*>(value)[part];
    }
}

void WritePart(ValueKind kind, void* value, int part, float number) {
    switch (kind) {
        case ValueKind::Float:
            *static_cast<float*>(value) = number;
            break;
        case ValueKind::Int:
            *static_cast<int*>(value) = static_cast<int>(std::lround(number));
            break;
        case ValueKind::Bool:
            *static_cast<bool*>(value) = number >= 0.5f;
            break;
        case ValueKind::Vec2Int:
            (*static_cast<Vector2Int*>(value))[part] = static_cast<int>(std::lround(number));
            break;
        case ValueKind::Vec3Int:
            (*static_cast<Vector3Int*>(value))[part] = static_cast<int>(std::lround(number));
            break;
        case ValueKind::Quat: {
            auto& q = *static_cast<Quaternion*>(value);
            float* parts[4] = {&q.x, &q.y, &q.z, &q.w};
            *parts[part] = number;
            break;
        }
        default:
            static_cast<float*>(value)[part] = number;
            break;
    }
}

float ReadChannel(Component& target, const FieldInfo& field, int part) {
    Buffer buffer;
    // The buffer is raw bytes, so a value has to exist in it before Read can fill it.
    field.type->construct(buffer.bytes);
    field.Read(static_cast<Object*>(&target), buffer.bytes);
    return ReadPart(field.type->kind, buffer.bytes, part);
}

// A field with an address is changed in place. For one without, the whole value is read, one part
// replaced and the whole written back, so that keying only x of a position keeps its y and z.
void WriteChannel(Component& target, const FieldInfo& field, int part, float number) {
    Object* self = &target;
    if (void* address = field.Address(self)) {
        WritePart(field.type->kind, address, part, number);
        return;
    }
    Buffer buffer;
    field.type->construct(buffer.bytes);
    field.Read(self, buffer.bytes);
    WritePart(field.type->kind, buffer.bytes, part, number);
    field.Write(self, buffer.bytes);
}

}  // namespace

// Both go together, since bound_ holds indices into channels_. The originals go too: a value bound
// again takes what its property holds at that moment as its value before animation.
void AnimationPose::Reset() {
    channels_.clear();
    bound_.clear();
}

const std::vector<int>& AnimationPose::Bind(const AnimationClip& clip) {
    std::vector<int>& bound = bound_[&clip];
    // A new entry is empty and gets filled; a clip without curves returns at once. Only the count
    // is compared, so curves exchanged in equal number keep their old channels until Reset.
    if (bound.size() == clip.curves.size()) return bound;
    bound.clear();
    for (std::size_t i = 0; i < clip.curves.size(); ++i) bound.push_back(ChannelFor(clip, i));
    return bound;
}

// Gives -1 after a warning when a step of the lookup fails. Bind stores the -1, so the warning
// comes once per binding and not every frame, and Add passes over the curve.
int AnimationPose::ChannelFor(const AnimationClip& clip, std::size_t curve) {
    const AnimationBinding& binding = clip.curves[curve];
    SceneObject& root = owner_.GetSceneObject();
    auto warn = [&](const std::string& why) {
        Log::Warning("{}: the clip {} cannot animate {} {} at '{}': {}", root.Path(), clip.name,
                     binding.component, binding.property, binding.path, why);
        return -1;
    };
    SceneObject* object = binding.path.empty() ? &root : root.Find(binding.path);
    if (!object) return warn("there is no such object");
    const TypeInfo* type = TypeRegistry::Find(binding.component);
    if (!type) return warn("there is no such class");
    Component* target = nullptr;
    // The first match in the object's order is taken; a second component of the same class there
    // is out of a binding's reach.
    for (const auto& component : object->Components()) {
        if (component->GetType().IsA(*type)) {
            target = component.get();
            break;
        }
    }
    if (!target) return warn("the object has no such component");
    std::string_view property = binding.property;
    std::size_t dot = property.find('.');
    // Looked up on the component found, not on the class the binding names. Without a dot,
    // substr(0, npos) takes the whole name.
    const FieldInfo* field = target->GetType().FindField(property.substr(0, dot));
    if (!field) return warn("the component has no such field");
    int part = -1;
    if (dot != std::string_view::npos) {
        part = PartIndex(field->type->kind, property.substr(dot + 1));
        if (part < 0) return warn("a " + field->type->name + " has no such part");
    } else if (!IsWholeNumberKind(field->type->kind)) {
        return warn("a " + field->type->name + " is keyed by its parts");
    }
    // Clips that key the same value must meet in one channel, or their weighted sums could not be
    // blended.
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].target == target && channels_[i].field == field && channels_[i].part == part)
            return static_cast<int>(i);
    Channel channel{target, field, part};
    // Read before this channel has written anything: blending starts from this value and restoring
    // goes back to it.
    channel.original = ReadChannel(*target, *field, part);
    channels_.push_back(channel);
    return static_cast<int>(channels_.size() - 1);
}

// Clears the layer's own sums only; value and keyed have to survive, as they build up over the
// layers of a frame.
void AnimationPose::BeginLayer() {
    for (Channel& channel : channels_) {
        channel.sum = 0;
        channel.weight = 0;
    }
}

void AnimationPose::Add(const AnimationClip& clip, float clipTime, float weight) {
    // A clip without weight does not mark its channels as keyed, so Apply may still restore them.
    if (weight <= 0) return;
    // Binding can add to channels_ and move its elements, so references to channels are taken only
    // afterwards.
    const std::vector<int>& bound = Bind(clip);
    for (std::size_t i = 0; i < bound.size(); ++i) {
        if (bound[i] < 0) continue;
        Channel& channel = channels_[static_cast<std::size_t>(bound[i])];
        if (!channel.keyed) {
            // The first layer to key a value this frame starts from its value before animation.
            channel.value = channel.original;
            channel.keyed = true;
        }
        // Clips giving 2 at weight 0.25 and 6 at weight 0.75 leave a sum of 5 and a weight of 1.
        channel.sum += clip.curves[i].curve.Evaluate(clipTime) * weight;
        channel.weight += weight;
    }
}

// Takes playing time, not time within the clip. The movement goes straight into the frame's
// totals, so the weight given to EndLayer does not scale it.
void AnimationPose::AddRootMotion(const AnimationClip& clip, float from, float to, float weight) {
    if (weight <= 0 || clip.rootMotion.IsEmpty()) return;
    Vector3 position;
    Vector3 degrees;
    clip.RootMotionBetween(from, to, position, degrees);
    rootPosition_ += position * weight;
    rootDegrees_ += degrees * weight;
}

// Over a value of 10, a clip giving 20 at weight 0.25 makes the layer 5 + 10 * 0.75 = 12.5, and a
// layerWeight of 0.5 then gives 11.25. Weights that add up to more than 1 are divided out, so they
// cannot overshoot. A channel the layer did not key keeps its value.
void AnimationPose::EndLayer(float layerWeight) {
    for (Channel& channel : channels_) {
        if (channel.weight <= 0) continue;
        // Weight a layer's clips leave unused goes to the value below.
        float layer = channel.weight >= 1 ? channel.sum / channel.weight
                                          : channel.sum + channel.value * (1 - channel.weight);
        channel.value += (layer - channel.value) * std::clamp(layerWeight, 0.0f, 1.0f);
    }
}

void AnimationPose::Apply(bool applyRootMotion, bool restoreUnkeyed) {
    for (Channel& channel : channels_) {
        bool keyed = channel.keyed;
        // The original is written back once: wasKeyed turns false below, and from the next frame
        // on the property is left to other code.
        if (!keyed && channel.wasKeyed && restoreUnkeyed) channel.value = channel.original;
        // The component may have been destroyed since it was bound, so the reference is tested
        // before the write.
        if ((keyed || (channel.wasKeyed && restoreUnkeyed)) && channel.target)
            WriteChannel(*channel.target, *channel.field, channel.part, channel.value);
        channel.wasKeyed = keyed;
        channel.keyed = false;
    }
    if (applyRootMotion && (rootPosition_ != Vector3(0, 0, 0) || rootDegrees_ != Vector3(0, 0, 0))) {
        Transform& transform = owner_.GetTransform();
        // Read once, before either write: the step is turned by the rotation the object had before
        // this frame's turn, and the turn is multiplied on the right to act about the object's own
        // axes.
        Quaternion rotation = transform.LocalRotation();
        transform.SetLocalPosition(transform.LocalPosition() + rotation * rootPosition_);
        transform.SetLocalRotation(rotation * Transform::RotationFromEuler(rootDegrees_));
    }
    // Cleared even when not applied, or the movement would pile up and come out as one jump once
    // root motion is switched on.
    rootPosition_ = Vector3(0, 0, 0);
    rootDegrees_ = Vector3(0, 0, 0);
}

}  // namespace Engine
