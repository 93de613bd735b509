/*
 * Runs small scene helpers in a live test world: particle sounds, a time window for emission, pool
 * warming, a sprite shadow, a stored toggle, a constraint and a version label. The fixture
 * registers the types and offers a placing helper that fills in a component's fields before its
 * object wakes. Tests then step the world and read the visible result, such as a colour, a playing
 * source or a stored integer. Several are tables whose rows run in order on the same objects, so a
 * row may start from the state the row before it left.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "foundation/foundation_fixture.h"

#include "engine/animation/position_constraint.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "extras/registration.h"
#include "extras/utilities/absolute_constraint.h"
#include "extras/utilities/particle_utilities.h"
#include "extras/utilities/pool_warmer.h"
#include "extras/utilities/sprite_shadow.h"
#include "extras/utilities/toggle_prefs_control.h"
#include "extras/utilities/version_number.h"
#include "foundation/application/application_manager.h"
#include "garden/lighting/time_of_day.h"
#include "garden/registration.h"
#include "garden/tree/energy_effect.h"
#include "services/audio/audio_collection.h"
#include "services/audio/audio_manager.h"
#include "services/pooling/pool.h"
#include "services/pooling/pool_manager.h"
#include "services/registration.h"

namespace {

using Ostrello::PersistentData::GetInt;

class SceneUtilities : public Testing::FoundationTest {
protected:
    SceneUtilities() {
        // Runs after the FoundationTest constructor and before any test body adds a component of
        // these types.
        Ostrello::RegisterServicesTypes();
        RegisterGardenTypes();
        RegisterExtrasTypes();
    }
    /// A component on an object that stays inactive until `setup` has run.
    template <class T, class Setup>
    T& Place(Engine::SceneObject& object, const Setup& setup) {
        // Keeping the object inactive holds back the new component's start-up until its fields are
        // set. Without this, a component that reads its references on waking would see them empty.
        // The object ends up active even if it was inactive before the call.
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        setup(component);
        object.SetActive(true);
        return component;
    }
};

TEST_F(SceneUtilities, ParticlesThatDieMakeOneSoundAFrame) {
    Engine::SceneObject setting;  // a template, in no scene
    setting.AddComponent<Engine::AudioSource>().playOnStart = false;
    auto& manager = Place<Ostrello::AudioManager>(Create("Audio"), [&](auto& each) {
        each.defaultSetting = setting.GetComponent<Engine::AudioSource>();
    });
    // One second of mono sound, far longer than the few frames stepped below, so a sound started
    // in one row is still playing in the later ones.
    const auto clip = Engine::AudioClip::FromSamples("pop", std::vector<std::int16_t>(48000, 1000), 1, 48000);
    Ostrello::AudioCollection sounds;
    sounds.collection = {clip.get()};
    // Counts sources playing now, not sounds started in the last frame, so the expected numbers
    // add up over the rows.
    const auto playing = [&manager] {
        int count = 0;
        for (const auto& source : manager.pool) count += source->IsPlaying() ? 1 : 0;
        return count;
    };

    Engine::SceneObject& sparks = Create("Sparks");
    auto& system = sparks.AddComponent<Engine::ParticleSystem>();
    // Leaves SetParticles as the source of the live count that each row sets.
    system.main.playOnStart = false;
    auto& emitter = sparks.AddComponent<ParticleSystemEmitAudio>();
    emitter.audioCollection = &sounds;
    const std::array<Engine::Particle, 5> particles{};
    struct Case {
        int live;
        int sounds;  // playing after the frame
    };
    // Only a fall in the live count makes a sound, and just one however many died. From 5 to 2
    // three particles die and one sound starts; back up to 5 adds none; from 5 to 0 adds the
    // second; staying at 0 adds none. Reordering the rows changes the expected numbers.
    const std::vector<Case> cases = {{5, 0}, {2, 1}, {5, 1}, {0, 2}, {0, 2}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.live);
        system.SetParticles(particles, row.live);
        Step();
        EXPECT_EQ(playing(), row.sounds);
    }
}

TEST_F(SceneUtilities, ParticlesEmitOnlyInTheirWindowOfTheDay) {
    struct Case {
        float t;
        bool inverse;
        bool emits;
    };
    // Both ends of the range count as inside, as 0.25 and 0.75 show. The inverse flag swaps the
    // answer: 0.5 stops emitting, while 0.8 and 0.1 start.
    const std::vector<Case> cases = {{0.25f, false, true}, {0.75f, false, true}, {0.8f, false, false},
                                     {0.5f, true, false},  {0.8f, true, true},   {0.1f, true, true}};
    TimeOfDay day;
    // Stops the day from moving by itself, so the time a row sets holds for all the frames it
    // steps.
    day.automatic = false;
    Engine::SceneObject& fireflies = Create("Fireflies");
    fireflies.AddComponent<Engine::ParticleSystem>();
    auto& window = Place<ParticleSystemTimeWindow>(fireflies, [&](auto& each) {
        each.timeOfDay = &day;
        each.playRange = {0.25f, 0.75f};
    });
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.t) + (row.inverse ? " inverted" : ""));
        window.inverse = row.inverse;
        day.time = row.t;
        Step(31);  // a second of game time
        EXPECT_EQ(fireflies.GetComponent<Engine::ParticleSystem>()->emission.enabled, row.emits);
    }
    // Enabling the component again restarts its check instead of adding a second one.
    window.SetEnabled(false);
    window.SetEnabled(true);
    window.inverse = false;
    day.time = 0.5f;
    Step();
    EXPECT_TRUE(fireflies.GetComponent<Engine::ParticleSystem>()->emission.enabled);
    window.playRange = {0.9f, 0.1f};  // across midnight, not inverted: never
    // 0.95 lies above the upper end 0.1, and 0.05 lies below the lower end 0.9, so each fails one
    // bound. A window across midnight needs the inverse flag with the ends in rising order.
    EXPECT_FALSE(window.Emits(0.95f));
    EXPECT_FALSE(window.Emits(0.05f));
}

TEST_F(SceneUtilities, ThePoolWarmerWarmsTheEnergyPopUpPools) {
    Engine::SceneObject& popUp = Create("Energy");
    popUp.SetActive(false);
    popUp.AddComponent<Ostrello::Poolable>();
    auto& effect = popUp.AddComponent<EnergyEffect>();
    Place<PoolWarmer>(Create("Warmer"), [&](auto& warmer) { warmer.energyEffectTemplate = &effect; });
    Step();
    const Ostrello::Pool& pool = Ostrello::PoolManager::GetPool(*effect.Poolable());
    // Stops the test here if nothing was warmed, since the next line reads the first entry.
    ASSERT_EQ(pool.cachedTypes.size(), 1u);
    EXPECT_EQ(pool.cachedTypes[0].type, typeid(EnergyEffect));
}

TEST_F(SceneUtilities, AShadowFollowsItsCastersSpriteAndFadesAsItRises) {
    const auto spriteA = std::make_unique<Engine::Sprite>();
    Engine::SceneObject& caster = Create("Caster");
    auto& body = caster.AddComponent<Engine::SpriteRenderer>();
    body.sprite = spriteA.get();
    Engine::SceneObject& ground = Create("Shadow");
    auto& shadowRenderer = ground.AddComponent<Engine::SpriteRenderer>();
    // Set before the shadow component is added, as this is the full-strength colour that the
    // fading starts from.
    shadowRenderer.color = Engine::Color{0.2f, 0.1f, 0, 0.8f};
    auto& shadow = ground.AddComponent<SpriteShadow>();
    shadow.targetSpriteRenderer = &body;
    struct Case {
        float height;
        float fadeAt;
        float alpha;
    };
    // Alpha is 0.8 times the share of the fade height still left: 0.125 of 0.25 leaves half, so
    // 0.4. Below the ground the share stops at 1, above the fade height at 0, and a fade height of
    // 0 means no fading. The last row returns to 0.8 after a row at 0, so the fade works from the
    // remembered colour, not the current one.
    const std::vector<Case> cases = {
        {0.125f, 0.25f, 0.4f}, {-1, 0.25f, 0.8f}, {1, 0.25f, 0}, {0.1f, 0, 0.8f}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.height);
        shadow.shadowFadeYPos = row.fadeAt;
        caster.GetTransform().SetPosition({0, row.height, 0});
        Step();
        EXPECT_EQ(shadowRenderer.sprite.Get(), spriteA.get());
        EXPECT_NEAR(shadowRenderer.color.a, row.alpha, 1e-6f);
        // Red shrinks by the same factor as alpha: at half strength 0.2 becomes 0.1.
        EXPECT_NEAR(shadowRenderer.color.r, 0.2f * row.alpha / 0.8f, 1e-6f);
    }
}

TEST_F(SceneUtilities, APreferenceToggleStartsAsStoredAndStoresItsChanges) {
    struct Case {
        bool defaultValue;
        int stored;  // -1: nothing stored
        bool on;
    };
    // The default counts only when nothing is stored; a stored 0 or 1 wins over it, as the last
    // two rows show.
    const std::vector<Case> cases = {
        {false, -1, false}, {true, -1, true}, {true, 0, false}, {false, 1, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(std::to_string(row.stored) + (row.defaultValue ? " default on" : ""));
        Ostrello::PersistentData::DeleteKey("Music");
        if (row.stored >= 0) Ostrello::PersistentData::SetInt("Music", row.stored);
        Engine::SceneObject& object = Create("Music");
        auto& toggle = object.AddComponent<Engine::Toggle>();
        // Starts the toggle on the wrong side, so the check below passes only if the control has
        // set it.
        toggle.SetIsOnWithoutNotify(!row.on);
        int changes = 0;
        // Listens before the control wakes, to show that applying the stored value raises no
        // change event.
        toggle.onValueChanged.AddListener([&changes](bool) { ++changes; });
        auto& control = Place<TogglePrefsControl>(object, [&](auto& each) {
            each.prefsKey = "Music";
            each.defaultValue = row.defaultValue;
        });
        EXPECT_EQ(toggle.IsOn(), row.on);
        EXPECT_EQ(changes, 0);
        control.SetValue(!row.on);
        EXPECT_EQ(GetInt("Music", -1), row.on ? 0 : 1);
    }
}

TEST_F(SceneUtilities, AnAbsoluteConstraintFollowsTheApplicationsObject) {
    Engine::SceneObject& follower = Create("Follower");
    auto& constraint = follower.AddComponent<Engine::PositionConstraint>();
    // The position constraint is already on the object, and there are no fields to set, so the
    // setup is empty.
    Place<AbsoluteConstraint>(follower, [](auto&) {});
    ASSERT_EQ(constraint.SourceCount(), 1);
    EXPECT_EQ(constraint.sources[0].sourceTransform.Get(),
              &Ostrello::ApplicationManager::Instance()->GetTransform());
    EXPECT_EQ(constraint.sources[0].weight, 1);
}

TEST_F(SceneUtilities, TheVersionLabelNamesTheGamesVersion) {
    Engine::SceneObject& label = Create("Version");
    auto& text = label.AddComponent<Engine::Text>();
    Place<VersionNumber>(label, [](auto&) {});
    // The whole text must match, so anything before the v or after the third number fails; v1.2.3
    // would pass.
    EXPECT_TRUE(std::regex_match(text.text, std::regex(R"(v\d+\.\d+\.\d+)"))) << text.text;
}

}  // namespace
