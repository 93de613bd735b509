#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_pose.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

/// Runs an animator controller on its object: parameters set by code choose the states, whose clips
/// animate the object tree; with `applyRootMotion`, the clips alone move the object. Being enabled
/// again starts each layer anew in its default state; parameters keep their values.
class Animator : public AnimatedComponent {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    /// The id of a parameter or state name, as the `...(int id)` forms take it.
    static int StringToHash(std::string_view name);

    Ref<AnimatorController> Controller() const { return controller_; }
    /// Starts the new controller's layers in their default states, its parameters at their defaults.
    void SetController(Ref<AnimatorController> controller);

    float speed = 1;
    bool applyRootMotion = false;

    void SetBool(std::string_view parameter, bool value) { SetBool(StringToHash(parameter), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view parameter) { return GetBool(StringToHash(parameter)); }
    bool GetBool(int id);
    void SetFloat(std::string_view parameter, float value) { SetFloat(StringToHash(parameter), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view parameter) { return GetFloat(StringToHash(parameter)); }
    float GetFloat(int id);
    void SetInteger(std::string_view parameter, int value) { SetInteger(StringToHash(parameter), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view parameter) { return GetInteger(StringToHash(parameter)); }
    int GetInteger(int id);
    /// A trigger stays set until a transition that tests it is taken, or until it is reset.
    void SetTrigger(std::string_view parameter) { SetTrigger(StringToHash(parameter)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view parameter) { ResetTrigger(StringToHash(parameter)); }
    void ResetTrigger(int id);
    /// Whether the controller has a parameter with this id.
    bool HasParameter(int id);

    /// Jumps to the state at once, without blending, `normalizedTime` passes into it.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    bool IsInTransition(int layer);
    int LayerCount();

    void Animate(float seconds) override;

protected:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    struct AssetDisposal {
        void operator()(Asset* asset) const;
    };
    using OwnedAsset = std::unique_ptr<Asset, AssetDisposal>;
    struct Parameter {
        int id;
        AnimatorParameterType type;
        float value;  // a bool or trigger is 0 or 1, an int a whole number
    };
    struct CompiledCondition {
        int parameter;  // index, or -1 for a name the controller lacks
        AnimatorConditionMode mode;
        float threshold;
    };
    struct CompiledTransition {
        const AnimatorTransition* source;
        int target;  // state index, or -1
        std::vector<CompiledCondition> conditions;
    };
    struct StateRuntime {
        const AnimatorState* state;
        int shortNameHash;
        int fullPathHash;
        std::vector<CompiledTransition> transitions;
        std::vector<OwnedAsset> behaviours;  // this animator's copies
    };
    struct LayerRuntime {
        const AnimatorLayer* layer;
        int defaultState;
        std::vector<StateRuntime> states;
        std::vector<CompiledTransition> anyState;
        int current = -1;   // -1: not yet entered
        float time = 0;     // seconds of playing the current state
        int previous = -1;  // the state blended out, while a transition lasts
        float previousTime = 0;
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };
    enum class Callback : std::uint8_t { Enter, Update, Exit };

    void Build();
    void Prepare();
    Parameter* FindParameter(int id, AnimatorParameterType type, const char* operation);
    CompiledTransition Compile(const AnimatorTransition& transition, const LayerRuntime& layer);
    bool UpdateLayer(int index, float seconds);
    const CompiledTransition* ChooseTransition(LayerRuntime& layer, float before, float after);
    bool Holds(const CompiledTransition& transition, const LayerRuntime& layer, float before,
               float after) const;
    static float Weight(const LayerRuntime& layer);
    void AddRootMotion(const LayerRuntime& layer, float before, float previousBefore);
    void Sample(const LayerRuntime& layer);
    AnimatorStateInfo Info(const LayerRuntime& layer, int state, float time) const;
    /// False when the animator should stop its update: disabled, or given another controller.
    bool Call(int layer, int state, float time, Callback callback);
    bool Enter(int layer, int state, float time);
    bool Exit(int layer);
    static float StateLength(const AnimatorState& state);

    Ref<AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<LayerRuntime> layers_;
    std::vector<std::vector<LayerRuntime>> retired_;  // replaced while a callback of theirs may run
    std::vector<int> warned_;                         // parameter ids already warned about
    AnimationPose pose_;
    std::uint32_t builds_ = 0;
    bool built_ = false;
};

}  // namespace Engine
