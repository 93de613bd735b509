/*
 * Plays clips through a pool of audio sources and follows the volumes as time is stepped by hand.
 * The tests place a manager first; collections, players and tracks are not handed it, yet their
 * sounds turn up on its pool, in pool order. `Step(n, s)` runs n frames of s seconds, so most
 * expected volumes follow from the number of steps: a fade moves by 0.02 divided by its fade time
 * per step, however far it has to go. The track tests reuse the same fixture and its cross-fade
 * check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_fixture.h"
#include "services/audio/audio_player.h"
#include "services/audio/track_player.h"

namespace {

using Engine::AudioSource;
using Engine::Log::Level;
using Ostrello::AudioManager;

class AudioManagerTest : public Testing::AudioServicesTest {
protected:
    /// Follows a cross-fade of one second from full volume: `out` is silenced and stopped while
    /// `in` climbs to `halfway` and then `end`.
    void ExpectCrossFade(AudioSource& out, AudioSource& in, float halfway, float end) {
        // 25 steps of 0.02 s are 0.5 s, half the fade, so `out` has come down from 1 to 0.5. The
        // tolerance of 0.03 leaves room for one step of 0.02 more or less, as a fade takes its
        // first step at once.
        Step(25, 0.02);
        EXPECT_NEAR(out.Volume(), 0.5f, 0.03);
        EXPECT_NEAR(in.Volume(), halfway, 0.03);
        // Now 1.1 s have passed, a little more than the fade lasts, so the end values can be
        // compared without a tolerance for time.
        Step(30, 0.02);
        EXPECT_FALSE(out.IsPlaying());
        EXPECT_FLOAT_EQ(in.Volume(), end);
        EXPECT_TRUE(in.IsPlaying());
    }
};

TEST_F(AudioManagerTest, TheTenSourcesAreReusedInCreationOrderAndAnEleventhPlayFails) {
    AudioManager& manager = PlaceManager();
    ASSERT_EQ(manager.pool.size(), 10u);
    std::vector<AudioSource*> played;
    played.reserve(10);
    // The clips at 2 and 5 last 0.1 s and the others 5 s, so that later exactly those two sources
    // fall free while the pool is otherwise busy.
    for (int i = 0; i < 10; ++i) played.push_back(&manager.PlayAudio(&Clip(i == 2 || i == 5 ? 0.1 : 5)));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(played[i], manager.pool[i].Get());
        EXPECT_EQ(played[i]->GetSceneObject().Parent(), &manager.GetSceneObject());
    }
    // Caught by hand rather than with EXPECT_THROW, so that the message can be compared too.
    try {
        (void)manager.PlayAudio(&Clip(1));
        ADD_FAILURE() << "an eleventh play found a source";
    } catch (const Ostrello::AudioPoolFullException& full) {
        EXPECT_STREQ(full.what(), "Could not play audio as audio manager has reached max size");
    }

    Step(10);  // the two short clips end
    // Source 2 is taken before source 5 because the pool is searched from the front. No time
    // passes between the two plays, so the second finds source 2 busy again.
    EXPECT_EQ(&manager.PlayAudio(&Clip(1)), played[2]);
    EXPECT_EQ(&manager.PlayAudio(&Clip(1)), played[5]);
}

TEST_F(AudioManagerTest, APlayCopiesTheSixSettingsAndKeepsTheRestOfTheDefault) {
    // Changed before the manager is placed, so that the pool is built with these values in the
    // default.
    defaultSetting_->pitch = 2;
    defaultSetting_->spatialBlend = 1;
    AudioManager& manager = PlaceManager(2);
    AudioSource& quiet = Setting("Quiet", 0.25f);
    quiet.loop = true;
    quiet.mute = true;
    quiet.bypassEffects = true;
    // Differs from the default's pitch of 2 on purpose: the source still has 2 below, which shows
    // that a play leaves pitch alone.
    quiet.pitch = 0.5f;

    Engine::AudioClip& clip = Clip(1);
    AudioSource& source = manager.PlayAudio(&clip, &quiet);
    EXPECT_EQ(source.clip.Get(), &clip);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(manager.IsPlaying(&clip));
    // Another clip of the same length is not playing: the clip itself is compared, not its
    // properties.
    EXPECT_FALSE(manager.IsPlaying(&Clip(1)));
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
    EXPECT_TRUE(source.loop && source.mute && source.bypassEffects);
    EXPECT_EQ(source.pitch, 2);
    EXPECT_EQ(source.spatialBlend, 1);

    // Without a setting of its own a play takes the default's.
    AudioSource& plain = manager.PlayAudio(&clip, nullptr);
    EXPECT_FLOAT_EQ(plain.Volume(), 1);
    EXPECT_FALSE(plain.loop);
}

TEST_F(AudioManagerTest, AFadeStepsEveryFiftiethOfASecondAndEndsExactlyOnItsTarget) {
    AudioManager& manager = PlaceManager(1);
    AudioSource& source = manager.PlayAudio(&Clip(5));
    manager.FadeAudio(source, 2, 1, 0);
    EXPECT_FLOAT_EQ(source.Volume(), 0.99f);  // the first step is taken at once
    // 50 steps of 0.02 / 2 = 0.01 take 0.5 off the 0.99 reached above. The tolerance is just over
    // two such steps.
    Step(50, 0.02);
    EXPECT_NEAR(source.Volume(), 0.49f, 0.021);
    EXPECT_TRUE(source.IsPlaying());
    // More steps than the remaining 0.49 needs. The exact comparison with 0 shows that the last
    // step lands on the target, and reaching silence stops the source.
    Step(52, 0.02);
    EXPECT_EQ(source.Volume(), 0);
    EXPECT_FALSE(source.IsPlaying());

    // Game time stopped holds a fade where it is.
    AudioSource& again = manager.PlayAudio(&Clip(5));
    manager.FadeAudio(again, 1, 0, 0.5f);
    Engine::Time::SetTimeScale(0);
    Step(30, 0.02);
    // The one step taken at once is 0.02 / 1, from the source's present volume of 1 and not from
    // the third argument, 0. The 30 frames without game time add nothing.
    EXPECT_FLOAT_EQ(again.Volume(), 0.98f);
}

TEST_F(AudioManagerTest, AFadeWithNothingToDoOrNoTimeLandsOnItsTargetAtOnce) {
    struct Case {
        float volume, fadeTime, toVolume;
        bool playing;
    };
    // A target of 0 stops the source, even when there is no distance or no time to fade; other
    // targets leave it playing. A negative time counts like no time.
    const Case cases[] = {
        {0.4f, 2, 0.4f, true},  // already there
        {0, 2, 0, false},       // already silent: stopped
        {0.9f, 0, 0.3f, true},  // no time
        {0.9f, -1, 0, false},
    };
    AudioManager& manager = PlaceManager(1);
    for (const Case& each : cases) {
        AudioSource& source = manager.PlayAudio(&Clip(5));
        // Set after the play, which itself puts the setting's volume on the source.
        source.SetVolume(each.volume);
        manager.FadeAudio(source, each.fadeTime, 0, each.toVolume);
        EXPECT_EQ(source.Volume(), each.toVolume) << each.volume << " to " << each.toVolume;
        EXPECT_EQ(source.IsPlaying(), each.playing) << each.volume << " to " << each.toVolume;
        // 1.2 s would let a fade that was still running show itself by moving the volume.
        Step(60, 0.02);
        EXPECT_EQ(source.Volume(), each.toVolume) << each.volume << " to " << each.toVolume;
        // Frees the only source in the pool; without it the next round's play would throw.
        source.Stop();
    }

    // A target beyond full volume is full volume, which a fade reaches.
    AudioSource& source = manager.PlayAudio(&Clip(5));
    source.SetVolume(0.2f);
    manager.FadeAudio(source, 1, 0, 5);
    // From 0.2 to 1 at 0.02 a step takes 40 steps, so 60 are enough.
    Step(60, 0.02);
    EXPECT_EQ(source.Volume(), 1);
}

// The pool has one source, so the second play must get the one whose two-second fade is still
// under way after 0.3 s. Handing it out has to end that fade, or the new clip would be faded to
// silence and stopped.
TEST_F(AudioManagerTest, ASourceHandedOutAgainIsNoLongerFadedByAnEarlierPlay) {
    AudioManager& manager = PlaceManager(1);
    AudioSource& first = manager.PlayAudio(&Clip(0.2));
    manager.FadeAudio(first, 2, 1, 0);
    Step(15, 0.02);  // the clip ends while it fades
    AudioSource& second = manager.PlayAudio(&Clip(5));
    ASSERT_EQ(&second, &first);
    EXPECT_FLOAT_EQ(second.Volume(), 1);
    // 3 s outlast the whole of the earlier fade but not the new clip.
    Step(150, 0.02);
    EXPECT_FLOAT_EQ(second.Volume(), 1);
    EXPECT_TRUE(second.IsPlaying());
}

TEST_F(AudioManagerTest, ACrossFadeLowersOneSourceAndRaisesTheOther) {
    AudioManager& manager = PlaceManager(2);
    AudioSource& from = manager.PlayAudio(&Clip(5));
    AudioSource& to = manager.PlayAudio(&Clip(5), &Setting("Silent", 0));
    manager.CrossFadeAudio(from, to, 1, 0.8f);
    // Halfway is 0.5 and not 0.4, because the rise is also 0.02 a step: `to` reaches its 0.8 after
    // 40 steps and waits there while `from` goes on to silence.
    ExpectCrossFade(from, to, 0.5f, 0.8f);
}

TEST_F(AudioManagerTest, AManagerWithoutADefaultSettingHasNoSourcesAndSaysWhy) {
    defaultSetting_ = nullptr;
    AudioManager& manager = PlaceManager();
    EXPECT_TRUE(manager.pool.empty());
    EXPECT_TRUE(log_.Contains(Level::Error, "no default setting"));
    // An empty pool fails like a full one, so callers have one exception to handle.
    EXPECT_THROW((void)manager.PlayAudio(&Clip(1)), Ostrello::AudioPoolFullException);
}

TEST_F(AudioManagerTest, ACollectionPlaysItsClipsThroughTheManagerWithItsSetting) {
    AudioManager& manager = PlaceManager(3);
    Ostrello::AudioCollection collection;
    collection.name = "assets/audio/chirps";
    collection.setting = &Setting("Chirp", 0.5f);
    for (int i = 0; i < 3; ++i) collection.collection.emplace_back(&Clip(2));

    // An index past the end wraps round: 4 modulo 3 clips is 1.
    collection.PlayClip(4);
    AudioSource& first = *manager.pool[0];
    EXPECT_EQ(first.clip.Get(), collection.collection[1].Get());
    EXPECT_FLOAT_EQ(first.Volume(), 0.5f);
    EXPECT_EQ(first.GetTransform().Position(), Engine::Vector3(0, 0, 0));
    Step(3);
    EXPECT_GT(Heard(), 0.1);

    Engine::SceneObject& perch = Create("Perch");
    perch.GetTransform().SetPosition({3, 1, 0});
    collection.PlayRandomWorldClip(&perch.GetTransform());
    AudioSource& second = *manager.pool[1];
    // The clip is picked at random, so the test can ask no more than that it belongs to the
    // collection.
    EXPECT_TRUE(collection.Contains(second.clip));
    EXPECT_EQ(second.GetTransform().Position(), Engine::Vector3(3, 1, 0));

    Ostrello::AudioCollection empty;
    empty.name = "assets/audio/none";
    empty.PlayClip(0);
    empty.PlayRandomClip();
    EXPECT_FALSE(manager.pool[2]->IsPlaying());
    EXPECT_TRUE(log_.Contains(Level::Warning, "assets/audio/none has no clips"));
}

TEST_F(AudioManagerTest, APlayerPlaysAtItsPlaceOrUnderTheManagerAndFades) {
    AudioManager& manager = PlaceManager(3);
    // Moved away from the origin and from the nest, so that a position tells whether a sound was
    // played in the world or under the manager.
    manager.GetTransform().SetPosition({0, 5, 0});
    Engine::SceneObject& object = Create("Nest");
    object.GetTransform().SetPosition({2, 0, 0});
    auto& player = object.AddComponent<Ostrello::AudioPlayer>();
    player.setting = &Setting("Song", 0.6f);
    player.fadeTime = 1;

    Engine::AudioClip& song = Clip(5);
    player.PlayWorldAudioIfNotPlaying(&song);
    // The same clip is still playing, so this second call must not take another source.
    player.PlayWorldAudioIfNotPlaying(&song);
    AudioSource& world = *manager.pool[0];
    EXPECT_EQ(world.GetTransform().Position(), Engine::Vector3(2, 0, 0));
    EXPECT_FALSE(manager.pool[1]->IsPlaying());

    player.FadeToAudio(&Clip(5));
    AudioSource& local = *manager.pool[1];
    EXPECT_EQ(local.GetTransform().Position(), Engine::Vector3(0, 5, 0));
    EXPECT_LT(local.Volume(), 0.05f);
    player.FadeOutSource(&world);
    // 1.1 s: the new sound climbs to its setting's 0.6, not to full volume, and the old one is
    // silent and stopped.
    Step(55, 0.02);
    EXPECT_FLOAT_EQ(local.Volume(), 0.6f);
    EXPECT_FALSE(world.IsPlaying());
}

class TrackPlayerTest : public AudioManagerTest {
protected:
    // The object stays inactive until its fields are set, because the track starts by itself on
    // activation. The setting's 0.1 is where the fade in begins, not where it ends: tracks climb
    // to 1.
    Ostrello::TrackPlayer& Track(Engine::AudioClip& clip) {
        Engine::SceneObject& object = Create("Music");
        object.SetActive(false);
        auto& player = object.AddComponent<Ostrello::TrackPlayer>();
        player.clip = &clip;
        player.setting = &Setting("Music", 0.1f);
        player.fadeTime = 1;
        player.clipIn = 0.5f;
        object.SetActive(true);
        return player;
    }
};

TEST_F(TrackPlayerTest, ANewTrackFadesInWhileTheCurrentOneFadesOutAndStops) {
    AudioManager& manager = PlaceManager(3);
    Ostrello::TrackPlayer& player = Track(Clip(10));
    AudioSource& first = *manager.pool[0];
    EXPECT_EQ(Ostrello::TrackPlayer::TrackSource(), &first);
    EXPECT_NEAR(first.Time(), 0.5, 0.01);
    Step(50, 0.02);
    EXPECT_FLOAT_EQ(first.Volume(), 1);

    player.PlayClip(&Clip(10));
    AudioSource& second = *manager.pool[1];
    EXPECT_EQ(Ostrello::TrackPlayer::TrackSource(), &second);
    // The new track starts at 0.1 and gains 0.5 in half a second, hence 0.6.
    ExpectCrossFade(first, second, 0.6f, 1);
}

TEST_F(TrackPlayerTest, ATrackWhoseSourceWasHandedOutSinceIsNotFadedOut) {
    AudioManager& manager = PlaceManager(2);
    // Starting 0.5 s into a clip of 0.7 s leaves 0.2 s to play, less than the 0.3 s stepped next.
    Ostrello::TrackPlayer& player = Track(Clip(0.7));
    Step(15, 0.02);  // the short track ends
    AudioSource& effect = manager.PlayAudio(&Clip(5));
    ASSERT_EQ(&effect, manager.pool[0].Get());

    // The player's last source now belongs to the effect. Fading it out as the old track would
    // silence a sound the player does not own.
    player.PlayClip(&Clip(5));
    Step(60, 0.02);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FLOAT_EQ(effect.Volume(), 1);
}

}  // namespace
