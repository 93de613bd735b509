/*
 * Ties side effects to animator states: switching off the animator or its object, sound,
 * visibility, random parameters and input blocking. Each class works independently and acts in the
 * callbacks for entering, updating or leaving a state. The fields named in Describe are its
 * settings; only StateBodyPartControl also keeps something between calls, the part it looked up on
 * entry and changes again on exit.
 */
#include "interaction/animations/state_behaviours.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/shared_random.h"
#include "interaction/input/input_controller.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_manager.h"

namespace Ostrello {

void StateAnimatorDeactivate::Describe(Engine::TypeBuilder<StateAnimatorDeactivate>& type) {
    type.Field("deactivateMethod", &StateAnimatorDeactivate::deactivateMethod);
}

void StateAnimatorDeactivate::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&,
                                           int) {
    if (deactivateMethod == StateMethod::Enter) animator.SetEnabled(false);
}

void StateAnimatorDeactivate::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    if (deactivateMethod == StateMethod::Exit) animator.SetEnabled(false);
}

void StateAudio::Describe(Engine::TypeBuilder<StateAudio>& type) {
    type.Field("playFromCollection", &StateAudio::playFromCollection)
        .Field("clip", &StateAudio::clip)
        .Field("collection", &StateAudio::collection);
}

void StateAudio::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    AudioCollection* sounds = collection.Get();
    // Asking for a collection without having one falls back to the clip. A collection that is
    // present but empty plays nothing, even when a clip is set.
    const bool fromCollection = playFromCollection && sounds;
    if (!fromCollection && !clip) return;
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    if (!fromCollection)
        manager->PlayAudio(clip.Get());
    else if (sounds->HasClips())
        manager->PlayAudio(sounds->Random().Get(), sounds->Setting());
}

void StateBodyPartControl::Describe(Engine::TypeBuilder<StateBodyPartControl>& type) {
    type.Field("enable", &StateBodyPartControl::enable);
    type.Field("path", &StateBodyPartControl::path);
}

void StateBodyPartControl::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // Found once and kept; a path that finds nothing is tried again at the next entry.
    if (!part)
        if (Engine::SceneObject* found = animator.GetSceneObject().Find(path)) part = &found->GetTransform();
    Show(enable);
}

void StateBodyPartControl::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo&, int) {
    Show(!enable);
}

// The object stays active and only its scale changes, to 1 or 0, so a part with another scale of
// its own does not get it back.
void StateBodyPartControl::Show(bool shown) {
    // A bad path, or an exit before any entry, has no part to change.
    if (Engine::Transform* found = part.Get()) found->SetLocalScale(Engine::Vector3(shown ? 1.0f : 0.0f));
}

void StateDeactivate::Describe(Engine::TypeBuilder<StateDeactivate>&) {}

void StateDeactivate::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int) {
    Engine::SceneObject& object = animator.GetSceneObject();
    // normalizedTime counts passes, 1 being the end of the first, so a looping state is also cut
    // off after one pass.
    if (object.ActiveSelf() && state.normalizedTime > 1) object.SetActive(false);
}

void StateFloatParameterSet::Describe(Engine::TypeBuilder<StateFloatParameterSet>& type) {
    type.Field("parameterKey", &StateFloatParameterSet::parameterKey);
    type.Field("range", &StateFloatParameterSet::range);
}

void StateFloatParameterSet::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetFloat(parameterKey, Engine::SharedRandom().Range(range.x, range.y));
}

void StateRandomizer::Describe(Engine::TypeBuilder<StateRandomizer>& type) {
    type.Field("parameterKey", &StateRandomizer::parameterKey);
    type.Field("stateCount", &StateRandomizer::stateCount);
}

void StateRandomizer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // With one state and a current value of 0, the loop below could never draw a different one,
    // hence the throw.
    if (stateCount <= 1) throw std::invalid_argument("Need more than one state to use state randomizer");
    const int current = animator.GetInteger(parameterKey);
    // Drawing repeats until the value differs: with stateCount 3 and a current value of 1, it ends
    // on 0 or 2. A current value outside the range accepts the first draw.
    int drawn = current;
    while (drawn == current) drawn = Engine::SharedRandom().Range(0, stateCount);
    animator.SetInteger(parameterKey, drawn);
}

void AnimationStateInputControl::Describe(Engine::TypeBuilder<AnimationStateInputControl>& type) {
    type.Field("disableOnEnter", &AnimationStateInputControl::disableOnEnter);
}

void AnimationStateInputControl::OnStateEnter(Engine::Animator&, const Engine::AnimatorStateInfo& state,
                                              int) {
    if (!disableOnEnter) return;
    // The length is handed over on entry, and no exit callback takes it back, so leaving the state
    // early does not shorten the block from here.
    if (InputController* controller = InputController::Instance()) controller->Disable(state.length);
}

}  // namespace Ostrello
