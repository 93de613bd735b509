/*
 * Leaves that act on the agent and finish in a single tick. Animate and Wander look up their
 * component in Initialize and fail each tick without it; SendMessage looks up nothing in advance
 * and returns SUCCESS on both of its paths. For a message with a parameter, ArgumentOf turns the
 * untyped value into a type and an address, which are handed on to the agent's scene object.
 */
#include "animals/behaviour_tree/nodes/agent_leaves.h"

#include <any>

#include "base/color.h"
#include "base/log.h"
#include "base/maths.h"
#include "engine/shared_random.h"
#include "foundation/values/boxed.h"

namespace Ostrello {
namespace {

// The operation argument that an untyped value stands for: its type and its address.
struct Argument {
    const Engine::ValueType* type = nullptr;
    const void* address = nullptr;
};

template <class V>
bool Holds(const std::any& value, Argument& argument) {
    // any_cast matches the exact type and gives null otherwise, so an int is not taken as a float.
    // The pointer leads into value itself, with no copy made.
    const V* held = std::any_cast<V>(&value);
    if (!held) return false;
    argument = {&Engine::ValueTypeOf<V>(), held};
    return true;
}

// `object` receives the object, since an operation taking one reads its address.
Argument ArgumentOf(const std::any& value, Engine::Object*& object) {
    Argument argument;
    // The chain stops at the first type that matches; a value of no listed type is treated as an
    // object.
    if (Holds<bool>(value, argument) || Holds<int>(value, argument) || Holds<float>(value, argument) ||
        Holds<std::string>(value, argument) || Holds<Engine::Vector2>(value, argument) ||
        Holds<Engine::Vector3>(value, argument) || Holds<Engine::Vector4>(value, argument) ||
        Holds<Engine::Quaternion>(value, argument) || Holds<Engine::Color>(value, argument))
        return argument;
    object = Boxed::ObjectOf(value);
    return {&Engine::ValueTypeOf<Engine::Ref<Engine::Object>>(), &object};
}

}  // namespace

void Animate::Describe(Engine::TypeBuilder<Animate>& type) {
    type.Field("animationKey", &Animate::animationKey);
}

int Animate::Tick() {
    if (!animator) return FAIL;
    animator->SetTrigger(animationKey);
    return SUCCESS;
}

void Animate::Initialize() { animator = GetComponent<Engine::Animator>(); }

void SendMessage::Describe(Engine::TypeBuilder<SendMessage>& type) {
    type.Field("methodName", &SendMessage::methodName)
        .Field("broadcastMessage", &SendMessage::broadcastMessage)
        .Field("includeParam", &SendMessage::includeParam)
        .Field("parameter", &SendMessage::parameter);
}

int SendMessage::Tick() {
    Engine::SceneObject& agent = machine->GetSceneObject();
    if (!includeParam) {
        if (broadcastMessage)
            agent.BroadcastMessage(methodName);
        else
            agent.SendMessage(methodName);
        return SUCCESS;
    }
    // value and object are locals of this tick because argument points into one of them; both must
    // outlive the call below.
    const std::any value = parameter.Value();
    Engine::Object* object = nullptr;
    const Argument argument = ArgumentOf(value, object);
    if (broadcastMessage)
        agent.BroadcastMessage(methodName, *argument.type, argument.address);
    else
        agent.SendMessage(methodName, *argument.type, argument.address);
    return SUCCESS;
}

void Wander::Describe(Engine::TypeBuilder<Wander>& type) { type.Field("range", &Wander::range); }

int Wander::Tick() {
    if (!movement) return FAIL;
    Engine::Random& random = Engine::SharedRandom();
    const Engine::Vector2 direction = random.OnUnitCircle();
    const float distance = random.Range(range.x, range.y);
    // The circle's y becomes world z: distance 15 with direction (0.6, 0.8) gives (9, 0, 12).
    movement->Move(Target(Engine::Vector3(distance * direction.x, 0, distance * direction.y)));
    return SUCCESS;
}

void Wander::Initialize() {
    movement = machine->GetSceneObject().GetComponent<IMovement>();
    // Logged once at set-up; the ticks then fail without a message.
    if (!movement)
        Engine::Log::Error(
            "AI Utility Machine on {} does not contain a IMovement component, so Wander AI Controller will "
            "not work",
            machine->GetSceneObject().name);
}

}  // namespace Ostrello
