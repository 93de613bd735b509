/*
 * Plays animator states frame by frame and checks the effects their behaviours leave on input,
 * objects, parameters and sound. Two tests spawn ready templates; the audio test assembles a
 * controller in code, so that it can hand the state three behaviours in a known order. Time moves
 * only when a test steps it, which lets the checks fall just before and just after a state ends.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "interaction_fixture.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_system.h"
#include "interaction/animations/state_behaviours.h"
#include "interaction/input/input_controller.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_manager.h"

namespace {

using Engine::Log::Level;

class AnimationStates : public Testing::InteractionTest {
protected:
    /// Runs frames of a tenth of a second for `seconds`.
    void Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 10)), 0.1); }
};

TEST_F(AnimationStates, AStateBlocksInputForItsLengthAndShowsItsPartAndDrawsItsParameters) {
    Engine::SceneObject& input = Spawn("templates/input/controller-alone");
    auto& system = *input.GetComponent<Engine::EventSystem>();
    Engine::SceneObject& busy = Spawn("templates/anim/busy");
    auto& animator = *busy.GetComponent<Engine::Animator>();
    Engine::Transform& arm = busy.Find("Body/Arm")->GetTransform();
    Step(1, 0.1);
    EXPECT_FALSE(system.Enabled()) << "entering the state blocked the UI";
    EXPECT_EQ(arm.LocalScale(), Engine::Vector3(0)) << "hidden while the state plays";
    EXPECT_EQ(animator.GetInteger("Random"), 1) << "the randomizer never repeats the value it found";
    EXPECT_GE(animator.GetFloat("Offset"), 2);
    EXPECT_LE(animator.GetFloat("Offset"), 3);
    EXPECT_TRUE(log_.Contains(Level::Error, "Need more than one state to use state randomizer"));

    // With the first frame this makes 0.6 seconds, enough to leave the state.
    Run(0.5);
    EXPECT_TRUE(system.Enabled()) << "the block lasted one pass of the state";
    EXPECT_EQ(arm.LocalScale(), Engine::Vector3(1)) << "shown again once the state was left";
    // Random stands at 1 from the first entry. A draw that excludes the current value can then
    // give only 0, which makes a random result testable.
    animator.SetTrigger("Again");
    Step(1, 0.1);
    EXPECT_EQ(animator.GetInteger("Random"), 0) << "with two values the parameter alternates";
}

TEST_F(AnimationStates, StatesSwitchOffTheirAnimatorWhenLeftAndTheirObjectWhenPlayedThrough) {
    Engine::SceneObject& fade = Spawn("templates/anim/fade");
    auto& stopping = *Spawn("templates/anim/stop").GetComponent<Engine::Animator>();
    Step(1, 0.1);
    Step(1, 0.4);  // exactly one pass
    EXPECT_TRUE(fade.ActiveSelf());
    EXPECT_TRUE(stopping.Enabled()) << "its state has not been left yet";
    // The object was still active at exactly one pass, so it takes a further frame beyond that
    // point to switch it off.
    Step(1, 0.1);
    EXPECT_FALSE(fade.ActiveSelf()) << "past its first pass the state deactivates its object";
    EXPECT_FALSE(stopping.Enabled()) << "leaving the state switched the animator off";
}

TEST_F(AnimationStates, EnteringAStatePlaysItsClipOrADrawFromItsCollectionThroughTheAudioPool) {
    Engine::SceneObject setting;  // a template: kept outside every scene
    // With this off, a source that is playing was started by a behaviour.
    setting.AddComponent<Engine::AudioSource>().playOnStart = false;
    Engine::SceneObject& audio = Create("Audio");
    audio.SetActive(false);
    auto& manager = audio.AddComponent<Ostrello::AudioManager>();
    manager.defaultSetting = setting.GetComponent<Engine::AudioSource>();
    // One source for each of the three behaviours, so the last can be seen to stay unused.
    manager.poolSize = 3;
    audio.SetActive(true);

    auto tone = [](const char* name) {
        // One second of sound, which outlasts the single 0.1 second frame and is still playing
        // when checked.
        return Engine::AudioClip::FromSamples(name, std::vector<std::int16_t>(48000, 1000), 1, 48000);
    };
    auto chirp = tone("chirp"), song = tone("song");
    Ostrello::AudioCollection songs;
    // A collection of one clip makes the draw predictable.
    songs.collection = {song.get()};
    Ostrello::StateAudio plain, drawn, silent;
    plain.clip = chirp.get();
    drawn.playFromCollection = true;
    drawn.collection = &songs;
    drawn.clip = chirp.get();  // the collection wins
    silent.playFromCollection = true;

    Engine::AnimatorController controller;
    Engine::AnimatorLayer layer;
    layer.name = "Base";
    Engine::AnimatorState calling;
    calling.name = "Calling";
    // The order matters: the first behaviour takes pool source 0 and the second takes source 1.
    // State and layer are filled before being stored, since the braces copy them.
    calling.behaviours = {&plain, &drawn, &silent};
    layer.states = {calling};
    controller.layers = {layer};
    Engine::SceneObject& bird = Create("Bird");
    bird.AddComponent<Engine::Animator>().SetController(&controller);
    Step(1, 0.1);

    EXPECT_EQ(manager.pool[0]->clip.Get(), chirp.get());
    EXPECT_EQ(manager.pool[1]->clip.Get(), song.get());
    EXPECT_TRUE(manager.pool[0]->IsPlaying() && manager.pool[1]->IsPlaying());
    EXPECT_FALSE(manager.pool[2]->IsPlaying()) << "a state with neither clip nor collection plays nothing";
}

}  // namespace
