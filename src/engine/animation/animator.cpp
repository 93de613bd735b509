/*
 * Plays the state machines of an AnimatorController and feeds an AnimationPose. Prepare builds the
 * layers when first needed after a controller is set, with indices in place of names. Animate
 * steps each layer through time, clip events, root motion, transitions and behaviour callbacks,
 * samples its clips, and applies the pose once at the end. Events and behaviours may replace the
 * controller or disable the component midway, so the steps that call out return false when the
 * layers must no longer be touched, and their callers stop.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "base/string_hash.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

// Counts passes and not just a fraction: 3 seconds into a state of 2 seconds gives 1.5. `length`
// must not be 0, which StateLength sees to.
float Normalized(float time, float length) { return time / length; }

}  // namespace

// Takes a raw pointer back into a unique_ptr and hands it to DestroyAsset, the counterpart of the
// release() in Build.
void Animator::AssetDisposal::operator()(Asset* asset) const {
    Asset::DestroyAsset(std::unique_ptr<Asset>(asset));
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::speed)
        .Field("applyRootMotion", &Animator::applyRootMotion);
}

Animator::Animator() : pose_(*this) {}

Animator::~Animator() = default;

// Parameters and states are known by this hash: Build hashes the controller's names, and callers
// pass the same hash as an id.
int Animator::StringToHash(std::string_view name) { return static_cast<int>(StringHash(name)); }

// Only marks the build as out of date. The layers stay until the next Prepare, so a callback that
// sets a controller does not pull away the layer it runs in. Setting the same controller again
// also starts over.
void Animator::SetController(Ref<AnimatorController> controller) {
    controller_ = controller;
    built_ = false;
}

// A state without a clip, or with one of no length, counts as 1 second long, so that normalized
// times can be divided and exit times reached.
float Animator::StateLength(const AnimatorState& state) {
    float length = state.clip ? state.clip->Length() : 0;
    return length > 0 ? length : 1;
}

// Parameter and state calls go through here as well, so a parameter can be set before the first
// Animate.
void Animator::Prepare() {
    if (!built_) Build();
}

void Animator::Build() {
    // The old layers may be running a callback right now; they go once no callback can be running.
    if (!layers_.empty()) retired_.push_back(std::move(layers_));
    layers_.clear();
    parameters_.clear();
    warned_.clear();
    pose_.Reset();
    // Code that is in the middle of a callback compares this number with the one it noted to learn
    // that its layers were replaced.
    ++builds_;
    // Set before the controller is looked at, so that having none also counts as built and is not
    // tried again on every call.
    built_ = true;
    AnimatorController* controller = controller_.Get();
    if (!controller) return;
    for (const AnimatorParameter& parameter : controller->parameters) {
        // All types share one float: an Int 3 is kept as 3.0, a Bool as 1 or 0. A trigger starts
        // unset whatever its defaults say.
        float value = parameter.type == AnimatorParameterType::Float ? parameter.defaultFloat
                      : parameter.type == AnimatorParameterType::Int
                          ? static_cast<float>(parameter.defaultInt)
                      : parameter.type == AnimatorParameterType::Bool ? (parameter.defaultBool ? 1.0f : 0.0f)
                                                                      : 0.0f;
        parameters_.push_back({StringToHash(parameter.name), parameter.type, value});
    }
    // Comes after the parameters, because Compile looks up their indices.
    for (const AnimatorLayer& layer : controller->layers) {
        // The runtime keeps pointers to the controller's layers, states and transitions, so those
        // vectors must not reallocate while this build is in use.
        LayerRuntime runtime{&layer, 0, {}, {}};
        for (const AnimatorState& state : layer.states) {
            StateRuntime stateRuntime{
                &state, StringToHash(state.name), StringToHash(layer.name + "." + state.name), {}, {}};
            // Each state gets clones of its own, so what a behaviour keeps in its fields is not
            // shared with other animators. Empty entries are dropped.
            for (const Ref<StateMachineBehaviour>& behaviour : state.behaviours)
                if (behaviour) stateRuntime.behaviours.emplace_back(behaviour->CloneAsset().release());
            runtime.states.push_back(std::move(stateRuntime));
        }
        auto found = std::find_if(layer.states.begin(), layer.states.end(), [&](const AnimatorState& state) {
            return state.name == layer.defaultState;
        });
        // When the name is not found, defaultState stays 0, the first state. Only a name that was
        // given but does not exist gets a warning.
        if (found != layer.states.end()) {
            runtime.defaultState = static_cast<int>(found - layer.states.begin());
        } else if (!layer.defaultState.empty()) {
            Log::Warning("{}: the controller {} has no state '{}' in layer '{}'", GetSceneObject().Path(),
                         controller->name, layer.defaultState, layer.name);
        }
        // With -1, UpdateLayer passes the layer over and Info returns its default result.
        if (layer.states.empty()) runtime.defaultState = -1;
        // The runtime states stand in the same order as the layer's, so one index serves both.
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            for (const AnimatorTransition& transition : layer.states[i].transitions)
                runtime.states[i].transitions.push_back(Compile(transition, runtime));
        for (const AnimatorTransition& transition : layer.anyStateTransitions)
            runtime.anyState.push_back(Compile(transition, runtime));
        layers_.push_back(std::move(runtime));
    }
}

// Swaps names for indices once, so that Holds compares numbers only. A target or parameter that
// does not exist is warned about and stays -1, and Holds then refuses the transition.
Animator::CompiledTransition Animator::Compile(const AnimatorTransition& transition,
                                               const LayerRuntime& layer) {
    CompiledTransition compiled{&transition, -1, {}};
    const auto& states = layer.layer->states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == transition.to) compiled.target = static_cast<int>(i);
    if (compiled.target < 0)
        Log::Warning("{}: a transition leads to '{}', which layer '{}' does not have",
                     GetSceneObject().Path(), transition.to, layer.layer->name);
    for (const AnimatorCondition& condition : transition.conditions) {
        int id = StringToHash(condition.parameter);
        int index = -1;
        for (std::size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].id == id) index = static_cast<int>(i);
        if (index < 0)
            Log::Warning(
                "{}: a transition to '{}' tests the parameter '{}', which the controller does not have",
                GetSceneObject().Path(), transition.to, condition.parameter);
        compiled.conditions.push_back({index, condition.mode, condition.threshold});
    }
    return compiled;
}

// ---- Parameters

Animator::Parameter* Animator::FindParameter(int id, AnimatorParameterType type, const char* operation) {
    Prepare();
    for (Parameter& parameter : parameters_) {
        if (parameter.id != id) continue;
        // An id that exists with another type counts as not found: SetFloat on an Int parameter
        // warns and changes nothing.
        if (parameter.type == type) return &parameter;
        break;
    }
    // One warning per id and build, since these calls may come every frame.
    if (std::find(warned_.begin(), warned_.end(), id) == warned_.end()) {
        warned_.push_back(id);
        Log::Warning("{}: {} found no parameter of that type with the id {}", GetSceneObject().Path(),
                     operation, id);
    }
    return nullptr;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* parameter = FindParameter(id, AnimatorParameterType::Bool, "SetBool"))
        parameter->value = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) {
    Prepare();
    // A trigger reads as a bool: set until a transition takes it.
    for (const Parameter& parameter : parameters_)
        if (parameter.id == id && parameter.type == AnimatorParameterType::Trigger)
            return parameter.value != 0;
    Parameter* parameter = FindParameter(id, AnimatorParameterType::Bool, "GetBool");
    return parameter && parameter->value != 0;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* parameter = FindParameter(id, AnimatorParameterType::Float, "SetFloat"))
        parameter->value = value;
}

float Animator::GetFloat(int id) {
    Parameter* parameter = FindParameter(id, AnimatorParameterType::Float, "GetFloat");
    return parameter ? parameter->value : 0.0f;
}

// The value is kept in a float, which holds whole numbers exactly up to 16777216.
void Animator::SetInteger(int id, int value) {
    if (Parameter* parameter = FindParameter(id, AnimatorParameterType::Int, "SetInteger"))
        parameter->value = static_cast<float>(value);
}

int Animator::GetInteger(int id) {
    Parameter* parameter = FindParameter(id, AnimatorParameterType::Int, "GetInteger");
    return parameter ? static_cast<int>(parameter->value) : 0;
}

// Stays set until a transition with a condition on it is taken, ResetTrigger is called or the
// controller is built anew.
void Animator::SetTrigger(int id) {
    if (Parameter* parameter = FindParameter(id, AnimatorParameterType::Trigger, "SetTrigger"))
        parameter->value = 1;
}

void Animator::ResetTrigger(int id) {
    if (Parameter* parameter = FindParameter(id, AnimatorParameterType::Trigger, "ResetTrigger"))
        parameter->value = 0;
}

// Goes by id alone, whatever the type, and logs nothing, so it suits a test before a set.
bool Animator::HasParameter(int id) {
    Prepare();
    return std::any_of(parameters_.begin(), parameters_.end(),
                       [&](const Parameter& p) { return p.id == id; });
}

// ---- States

int Animator::LayerCount() {
    Prepare();
    return static_cast<int>(layers_.size());
}

AnimatorStateInfo Animator::Info(const LayerRuntime& layer, int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const StateRuntime& runtime = layer.states[static_cast<std::size_t>(state)];
    float length = StateLength(*runtime.state);
    // Both speeds count, and playing backwards still gives a positive length: a clip of 3 seconds
    // at state speed 2 and animator speed 0.75 has a rate of 1.5 and lasts 2 seconds. At rate 0 it
    // does not end, hence the infinity below.
    float rate = std::abs(runtime.state->speed * speed);
    info.shortNameHash = runtime.shortNameHash;
    info.fullPathHash = runtime.fullPathHash;
    info.length = rate > 0 ? length / rate : std::numeric_limits<float>::infinity();
    info.speed = runtime.state->speed;
    info.loop = runtime.state->clip && runtime.state->clip->loop;
    info.normalizedTime = Normalized(time, length);
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    Prepare();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    // Before a layer's first update there is no current state, so the default state at time 0 is
    // reported, the one about to be entered.
    return runtime.current >= 0 ? Info(runtime, runtime.current, runtime.time)
                                : Info(runtime, runtime.defaultState, 0);
}

// `previous` is set only while a fade runs, so a transition without a duration does not show here.
// A layer out of range gives false.
bool Animator::IsInTransition(int layer) {
    Prepare();
    return layer >= 0 && layer < static_cast<int>(layers_.size()) &&
           layers_[static_cast<std::size_t>(layer)].previous >= 0;
}

// Calls each behaviour of a state in turn. False means that a callback set or built another
// controller, or disabled a component that was live at the start; the caller must then stop
// without using references into layers_.
bool Animator::Call(int layer, int state, float time, Callback callback) {
    const std::uint32_t build = builds_;
    // Play may be called while the component is disabled; being inactive is then no reason to
    // break off.
    const bool live = IsActiveAndEnabled();
    auto goOn = [&] { return builds_ == build && built_ && (!live || IsActiveAndEnabled()); };
    // Copied before the first call, so each behaviour gets the same figures even when an earlier
    // one changes the speed.
    const AnimatorStateInfo info = Info(layers_[static_cast<std::size_t>(layer)], state, time);
    const std::size_t count =
        layers_[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up again for each call: nothing of the layer is touched once it has been replaced.
        auto* behaviour = static_cast<StateMachineBehaviour*>(layers_[static_cast<std::size_t>(layer)]
                                                                  .states[static_cast<std::size_t>(state)]
                                                                  .behaviours[i]
                                                                  .get());
        // A behaviour that throws is reported and does not keep the next ones from their call.
        try {
            switch (callback) {
                case Callback::Enter:
                    behaviour->OnStateEnter(*this, info, layer);
                    break;
                case Callback::Update:
                    behaviour->OnStateUpdate(*this, info, layer);
                    break;
                case Callback::Exit:
                    behaviour->OnStateExit(*this, info, layer);
                    break;
            }
        } catch (const std::exception& error) {
            World::Current().ReportFailure(this, behaviour->GetType().name + ": " + error.what());
        }
        if (!goOn()) return false;
    }
    return true;
}

// State and time are set before the callback, so a behaviour that asks for the current state gets
// the new one. `previous` is left alone, as UpdateLayer may just have put the fading state there.
bool Animator::Enter(int layer, int state, float time) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    runtime.current = state;
    runtime.time = time;
    return Call(layer, state, time, Callback::Enter);
}

bool Animator::Exit(int layer) {
    LayerRuntime& runtime = layers_[static_cast<std::size_t>(layer)];
    int previous = runtime.previous;
    float previousTime = runtime.previousTime;
    int current = runtime.current;
    float time = runtime.time;
    // Cleared before the callbacks, with the old values kept in locals: a behaviour that calls
    // Play from its exit finds nothing left to leave, and no state is exited twice. The state
    // fading out goes first, then the current one.
    runtime.previous = -1;
    runtime.current = -1;
    if (previous >= 0 && !Call(layer, previous, previousTime, Callback::Exit)) return false;
    return current < 0 || Call(layer, current, time, Callback::Exit);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Prepare();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) {
        Log::Warning("{}: Play found no layer {}", GetSceneObject().Path(), layer);
        return;
    }
    const auto& states = layers_[static_cast<std::size_t>(layer)].states;
    auto found = std::find_if(states.begin(), states.end(),
                              [&](const StateRuntime& each) { return each.state->name == state; });
    if (found == states.end()) {
        Log::Warning("{}: Play found no state '{}' in layer {}", GetSceneObject().Path(), state, layer);
        return;
    }
    // Index and time are worked out before Exit, whose callbacks may replace the layers that
    // `found` points into. A normalizedTime of 0.5 in a state of 4 seconds starts at 2 seconds.
    int index = static_cast<int>(found - states.begin());
    float time = normalizedTime * StateLength(*found->state);
    // When Exit fails, the index may belong to layers that are gone, so nothing is entered.
    if (Exit(layer)) Enter(layer, index, time);
}

// ---- The update

bool Animator::Holds(const CompiledTransition& transition, const LayerRuntime& layer, float before,
                     float after) const {
    if (transition.target < 0) return false;
    const AnimatorTransition& source = *transition.source;
    // A transition with neither conditions nor an exit time would be taken on every update.
    if (transition.conditions.empty() && !source.hasExitTime) return false;
    if (source.hasExitTime) {
        const AnimatorState& state = *layer.states[static_cast<std::size_t>(layer.current)].state;
        bool loops = state.clip && state.clip->loop;
        // Counted in passes. With 0.25 in a looping state, going from 1.1 to 1.3 gives ceil(0.85)
        // = 1 <= 1.05 and is reached; going on from 1.3 to 1.5 gives ceil(1.05) = 2 > 1.25 and is
        // not. An exit of 1 or more, or a state that does not loop, only asks whether `after` has
        // come that far.
        float exit = source.exitTime;
        // A looping state offers an exit time below one pass once in every pass: reached when some
        // exit + n lies between the times before and after this update.
        bool reached = loops && exit < 1 ? std::ceil(before - exit) <= after - exit : after >= exit;
        if (!reached) return false;
    }
    // All conditions have to hold; the first that fails settles it.
    for (const CompiledCondition& condition : transition.conditions) {
        if (condition.parameter < 0) return false;
        float value = parameters_[static_cast<std::size_t>(condition.parameter)].value;
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = value == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < condition.threshold;
                break;
            // An exact comparison without a tolerance, which whole numbers kept as floats pass.
            case AnimatorConditionMode::Equals:
                holds = value == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != condition.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

const Animator::CompiledTransition* Animator::ChooseTransition(LayerRuntime& layer, float before,
                                                               float after) {
    // Transitions from any state go before the state's own, and in each list the first that holds
    // wins, so their order in the controller is their priority. One that leads to the current
    // state is passed over, or a condition that stays true would restart the state on every
    // update.
    for (const CompiledTransition& transition : layer.anyState)
        if (transition.target != layer.current && Holds(transition, layer, before, after)) return &transition;
    for (const CompiledTransition& transition :
         layer.states[static_cast<std::size_t>(layer.current)].transitions)
        if (Holds(transition, layer, before, after)) return &transition;
    return nullptr;
}

// Moves one layer on and samples it. `layer` is fetched again after callbacks, and a false result
// from one of them ends the update before the layer is used again.
bool Animator::UpdateLayer(int index, float seconds) {
    LayerRuntime* layer = &layers_[static_cast<std::size_t>(index)];
    if (layer->defaultState < 0) return true;
    if (layer->current < 0 && !Enter(index, layer->defaultState, 0)) return false;
    const std::uint32_t build = builds_;

    const AnimatorState& state = *layer->states[static_cast<std::size_t>(layer->current)].state;
    const float length = StateLength(state);
    // Events, root motion and exit times all need the whole stretch from before to after, not just
    // the new time.
    const float before = layer->time;
    // Playing time is not wrapped here: the number of passes matters to exit times and events, and
    // ClipTime wraps it for sampling.
    layer->time += seconds * state.speed;
    const float previousBefore = layer->previousTime;
    if (layer->previous >= 0) {
        // The state fading out plays on at its own speed, while the fade itself runs by the
        // animator's speed only.
        layer->previousTime +=
            seconds * layer->states[static_cast<std::size_t>(layer->previous)].state->speed;
        layer->fadeElapsed += seconds;
    }
    // Only the current state sends its clip's events; one that is fading out has stopped sending.
    if (state.clip) {
        state.clip->SendEvents(before, layer->time, state.clip->loop, GetSceneObject(),
                               [&] { return builds_ == build && IsActiveAndEnabled(); });
        if (builds_ != build || !IsActiveAndEnabled()) return false;
    }
    AddRootMotion(*layer, before, previousBefore);

    // A finished fade is closed before transitions are looked at, so the next one can start in the
    // same update.
    if (layer->previous >= 0 && layer->fadeElapsed >= layer->fadeDuration) {
        int previous = layer->previous;
        layer->previous = -1;
        if (!Call(index, previous, layer->previousTime, Callback::Exit)) return false;
        layer = &layers_[static_cast<std::size_t>(index)];
    }
    // No transition starts during a fade. A trigger set meanwhile is not lost: it stays set until
    // the fade is over.
    if (layer->previous < 0) {
        if (const CompiledTransition* transition =
                ChooseTransition(*layer, Normalized(before, length), Normalized(layer->time, length))) {
            // Triggers are used up before the exit and enter callbacks run, so one that a
            // behaviour sets there stays for a later transition. The indices are valid, as Holds
            // refuses a negative one.
            for (const CompiledCondition& condition : transition->conditions)
                if (Parameter& parameter = parameters_[static_cast<std::size_t>(condition.parameter)];
                    parameter.type == AnimatorParameterType::Trigger)
                    parameter.value = 0;
            // Copied out, because `transition` points into a layer that the callbacks below may
            // replace.
            const int target = transition->target;
            const float duration = transition->source->duration;
            if (duration <= 0) {
                if (!Exit(index)) return false;
            } else {
                // Enter overwrites current and time, so the outgoing state is moved aside first.
                // Its exit callback waits until the fade has ended.
                layer->previous = layer->current;
                layer->previousTime = layer->time;
                layer->fadeElapsed = 0;
                layer->fadeDuration = duration;
            }
            if (!Enter(index, target, 0)) return false;
            layer = &layers_[static_cast<std::size_t>(index)];
        }
    }
    // A state entered in this update gets its first update callback right away, after its enter
    // callback.
    if (!Call(index, layer->current, layer->time, Callback::Update)) return false;
    layer = &layers_[static_cast<std::size_t>(index)];
    if (layer->previous >= 0 && !Call(index, layer->previous, layer->previousTime, Callback::Update))
        return false;
    Sample(layers_[static_cast<std::size_t>(index)]);
    return true;
}

float Animator::Weight(const LayerRuntime& layer) {
    return layer.previous >= 0 && layer.fadeDuration > 0
               ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f)
               : 1.0f;
}

// The root moves by what the states played in this update, before any transition it leads to.
void Animator::AddRootMotion(const LayerRuntime& layer, float before, float previousBefore) {
    float weight = Weight(layer);
    const AnimatorState& state = *layer.states[static_cast<std::size_t>(layer.current)].state;
    if (state.clip) pose_.AddRootMotion(*state.clip, before, layer.time, weight);
    if (layer.previous < 0) return;
    const AnimatorState& previous = *layer.states[static_cast<std::size_t>(layer.previous)].state;
    if (previous.clip) pose_.AddRootMotion(*previous.clip, previousBefore, layer.previousTime, 1 - weight);
}

// Values are those of the states the update ends in.
void Animator::Sample(const LayerRuntime& layer) {
    float weight = Weight(layer);
    const AnimatorState& state = *layer.states[static_cast<std::size_t>(layer.current)].state;
    // The pose evaluates curves by time within the clip, so playing time is wrapped or held first.
    // Root motion takes it unwrapped, since its stretch may run across the end of a pass.
    if (state.clip) pose_.Add(*state.clip, state.clip->ClipTime(layer.time), weight);
    if (layer.previous < 0) return;
    const AnimatorState& previous = *layer.states[static_cast<std::size_t>(layer.previous)].state;
    if (previous.clip) pose_.Add(*previous.clip, previous.clip->ClipTime(layer.previousTime), 1 - weight);
}

void Animator::Animate(float seconds) {
    Prepare();
    // After Prepare, so that layers it has just retired are let go in the same call.
    retired_.clear();
    if (layers_.empty()) return;
    const float scaled = seconds * speed;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        pose_.BeginLayer();
        // Leaving here skips Apply: nothing of this frame is written, and the properties keep what
        // they had.
        if (!UpdateLayer(static_cast<int>(i), scaled)) return;
        // The bottom layer counts in full whatever weight the controller gives it; the others are
        // laid over it by their own.
        pose_.EndLayer(i == 0 ? 1.0f : layers_[i].layer->weight);
    }
    pose_.Apply(applyRootMotion, true);
}

// Marks the layers as not started, so the next Animate enters the default states anew. Parameters
// keep their values, and no exit callbacks are sent for the states dropped.
void Animator::OnEnabled() {
    AnimatedComponent::OnEnabled();
    for (LayerRuntime& layer : layers_) {
        layer.current = -1;
        layer.previous = -1;
    }
}

// Lets go of the layers, and the behaviour clones with them, when the component is destroyed and
// not only in the destructor.
void Animator::OnDestroyed() {
    AnimatedComponent::OnDestroyed();
    retired_.clear();
    layers_.clear();
}

}  // namespace Engine
