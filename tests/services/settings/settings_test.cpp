/*
 * Checks the settings services by their effect on shared state: the stored preferences, the
 * screen, the quality level, the lightmaps and the device's count of memory collections.
 * Components that act when they are enabled are set up on an inactive object and then switched on,
 * while the orientation methods and preference controls are called directly. Some effects come at
 * once and others only after a frame, so the position of each Step is part of what a test proves.
 * Refused input is recognised by its error in the log, often along with a value that stayed as it
 * was.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/device.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/texture_2d.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/persistent_data.h"
#include "services/services_fixture.h"
#include "services/settings/application_utilities.h"
#include "services/settings/constant_movement.h"
#include "services/settings/fps_control.h"
#include "services/settings/lightmap_settings_control.h"
#include "services/settings/memory_management.h"
#include "services/settings/preference_control.h"
#include "services/settings/preference_filter.h"
#include "services/settings/quality_control.h"
#include "services/settings/safe_area_canvas.h"
#include "services/settings/specific_objects.h"

namespace {

using Engine::ScreenOrientation;
using Engine::Log::Level;
using Ostrello::ApplicationManager;
using Ostrello::ApplicationUtilities;
using Ostrello::PersistentData::GetInt;
using Ostrello::PersistentData::HasKey;
using Ostrello::PersistentData::SetInt;
using Setting = Ostrello::ApplicationUtilities::OrientationSetting;

class SettingsTest : public Testing::ServicesTest {
protected:
    // The four flags are, in order, portrait, portrait upside down, landscape left and landscape
    // right. `mode` stays 0 unless a test needs the setting to turn the screen itself, as 4 does
    // to LandscapeRight.
    static Setting Allowing(std::string key, bool portrait, bool upsideDown, bool left, bool right,
                            int mode = 0) {
        Setting setting;
        setting.key = std::move(key);
        setting.mode = mode;
        setting.allowPortrait = portrait;
        setting.allowPortraitUpsideDown = upsideDown;
        setting.allowLandscapeLeft = left;
        setting.allowLandscapeRight = right;
        return setting;
    }
    // The object is inactive while `settings` runs, so the component's enabling already sees the
    // final fields and any further component added there. An empty function leaves the defaults.
    template <class T>
    T& Place(const std::function<void(T&)>& settings = {}) {
        Engine::SceneObject& object = Create("Settings");
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        if (settings) settings(component);
        object.SetActive(true);
        return component;
    }
    static ScreenOrientation Orientation() { return Engine::Screen::Orientation(); }

    ApplicationUtilities utilities_;
};

TEST_F(SettingsTest, ToggleTurnsToTheNextAllowedOrientation) {
    struct Case {
        Setting setting;
        ScreenOrientation from;
        std::vector<ScreenOrientation> then;
    };
    // Each case starts from one orientation and lists what successive toggles must give. Wide
    // leaves a portrait it does not allow for LandscapeRight and then alternates between its two
    // sides. Locked allows nothing and stays where it is, and auto-rotation stays too when
    // everything is allowed.
    const Case cases[] = {
        {Allowing("Portrait", true, false, false, false),
         ScreenOrientation::LandscapeLeft,
         {ScreenOrientation::Portrait}},
        {Allowing("Wide", false, false, true, true),
         ScreenOrientation::Portrait,
         {ScreenOrientation::LandscapeRight, ScreenOrientation::LandscapeLeft,
          ScreenOrientation::LandscapeRight}},
        {Allowing("Locked", false, false, false, false),
         ScreenOrientation::Portrait,
         {ScreenOrientation::Portrait}},
        {Allowing("Free", true, true, true, true),
         ScreenOrientation::AutoRotation,
         {ScreenOrientation::AutoRotation}},
    };
    int changes = 0;
    ApplicationUtilities::onOrientationChanged().Subscribe(nullptr, [&] { ++changes; });
    utilities_.saveOrientation = true;
    int toggles = 0;
    for (const Case& c : cases) {
        utilities_.orientationSettings = {c.setting};
        // Drops the setting chosen in the previous case, so that the toggle picks from the new
        // list.
        utilities_.currentOrientation.reset();
        // Set on the screen directly, which does not raise the change event; otherwise the final
        // count would exceed the toggles.
        Engine::Screen::SetOrientation(c.from);
        for (ScreenOrientation expected : c.then) {
            utilities_.ToggleDeviceOrientation();
            ++toggles;
            EXPECT_EQ(Orientation(), expected) << c.setting.key;
            // The default of -1 tells a key that was never stored from a stored orientation.
            EXPECT_EQ(GetInt("SavedOrientation", -1), ApplicationUtilities::ScreenOrientationValue())
                << c.setting.key;
        }
    }
    // The event is raised on every toggle, even where the orientation stays the same: 1 + 3 + 1 +
    // 1 = 6.
    EXPECT_EQ(changes, toggles);
    EXPECT_EQ(GetInt("SavedOrientation"), 5);  // auto-rotation is stored as 5
}

TEST_F(SettingsTest, SettingsApplyTheirLocksAndAnUnknownOneFallsBackToTheFirst) {
    utilities_.orientationSettings = {Allowing("Tall", true, true, false, false, 1),
                                      Allowing("Wide", false, false, true, true, 4)};
    int changes = 0;
    ApplicationUtilities::onOrientationChanged().Subscribe(nullptr, [&] { ++changes; });
    // Mode 4 turns the screen to LandscapeRight, and the setting's flags replace the autorotation
    // flags.
    utilities_.SetOrientationSetting("Wide");
    EXPECT_EQ(Orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_TRUE(Engine::Screen::State().autorotateToLandscapeLeft);
    EXPECT_FALSE(Engine::Screen::State().autorotateToPortrait);

    // The fallback takes over the flags of Tall and counts as a change, but the screen keeps the
    // orientation it had.
    utilities_.SetOrientationSetting("Nowhere");
    EXPECT_EQ(Orientation(), ScreenOrientation::LandscapeRight);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(utilities_.CurrentOrientation().key, "Tall");
    EXPECT_TRUE(Engine::Screen::State().autorotateToPortrait);
    EXPECT_FALSE(Engine::Screen::State().autorotateToLandscapeLeft);
}

TEST_F(SettingsTest, AutoLockFollowsTheWayTheDeviceWasHeld) {
    utilities_.orientationSettings = {Allowing("Any", true, true, true, true)};
    ApplicationManager::Instance();
    struct Case {
        ScreenOrientation held;
        ScreenOrientation expected;
    };
    // The order of the cases matters. A device lying face up has no side to lock to, so the second
    // case expects the LandscapeLeft of the first.
    for (Case c : {Case{ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
                   Case{ScreenOrientation::FaceUp, ScreenOrientation::LandscapeLeft},
                   Case{ScreenOrientation::Portrait, ScreenOrientation::Portrait}}) {
        Engine::Screen::State().orientation = c.held;
        // A frame has to pass between turning the device and locking, so that the new way of
        // holding it is noticed.
        Step();
        utilities_.AutoLockOrientation("Any");
        EXPECT_EQ(Orientation(), c.expected) << static_cast<int>(c.held);
    }
}

TEST_F(SettingsTest, TheStoredOrientationIsRestoredAtStartAndAnUnreadableOneIsRefused) {
    SetInt("SavedOrientation", 2);
    ApplicationUtilities::RestoreOrientation();
    EXPECT_EQ(Orientation(), ScreenOrientation::PortraitUpsideDown);
    // 9 stands for no orientation. The screen keeps the one restored just before, which is why a
    // valid value is restored first.
    SetInt("SavedOrientation", 9);
    ApplicationUtilities::RestoreOrientation();
    EXPECT_EQ(Orientation(), ScreenOrientation::PortraitUpsideDown);
    EXPECT_TRUE(log_.Contains(Level::Error, "The stored screen orientation 9 is not one"));
}

TEST_F(SettingsTest, FrameRateIsRememberedAcrossRuns) {
    auto& control = Place<Ostrello::FPSControl>();
    // Without a stored rate the control uses 60 and does not write it; the key appears only once a
    // rate is chosen.
    EXPECT_EQ(control.TargetFPS(), 60);
    EXPECT_FALSE(HasKey("TargetFPS"));
    control.ToggleLowFPS(true);
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), 30);
    EXPECT_EQ(GetInt("TargetFPS"), 30);
    control.ToggleHighFPS(true);
    EXPECT_EQ(GetInt("TargetFPS"), 60);
    // A second control stands in for the next run: it reads the stored 45 when enabled, though
    // neither toggle offers that rate.
    SetInt("TargetFPS", 45);
    Place<Ostrello::FPSControl>();
    EXPECT_EQ(Engine::Screen::TargetFrameRate(), 45);
}

TEST_F(SettingsTest, PreferenceControlsSetCountAndShowTheirKey) {
    Ostrello::PreferenceControl music;
    music.name = "Music";
    // The control's name is the preference key, and a bool is stored as 1 or 0. Counting goes on
    // from there: 1 + 4 - 2 = 3.
    music.SetBool(true);
    EXPECT_EQ(GetInt("Music"), 1);
    music.Increment(4);
    music.Deccrement(2);
    EXPECT_EQ(GetInt("Music"), 3);
    music.SetInt(INT_MAX - 1);
    music.Increment(5);
    EXPECT_EQ(GetInt("Music"), INT_MAX);  // held at the end of the range, never wrapped round

    Engine::Toggle& toggle = Create("Toggle").AddComponent<Engine::Toggle>();
    Ostrello::PreferenceControl missing;
    missing.name = "Missing";
    // Turned on first, so that a missing key can be seen to leave the toggle alone rather than
    // turn it off.
    toggle.SetIsOn(true);
    missing.ApplyToToggle(&toggle);
    EXPECT_TRUE(toggle.IsOn());
    music.SetBool(false);
    music.ApplyToToggle(&toggle);
    EXPECT_FALSE(toggle.IsOn());

    music.DeleteAll();
    EXPECT_FALSE(HasKey("Music"));
}

TEST_F(SettingsTest, PreferenceFiltersKeepTheirObjectByOneStoredValue) {
    using Mode = Ostrello::ComparisonMode;
    Ostrello::PreferenceControl level;
    level.name = "Level";
    struct Case {
        const char* what;
        std::any stored;
        std::any check;
        std::any fallback;
        Mode mode;
        bool passes;
    };
    // The stored value, or the fallback when nothing is stored, stands on the left of the
    // comparison and the check value on the right. The first case is 5 > 3 and passes; the second
    // is 2 > 3 and fails, its fallback of 5 being ignored. An empty `stored` means that the key is
    // absent.
    const std::vector<Case> cases{
        {"the default stands in", {}, 3, 5, Mode::GreaterThan, true},
        {"the stored value is smaller", 2, 3, 5, Mode::GreaterThan, false},
        {"not equal to an equal value", 3, 3, 0, Mode::NotEqual, false},
        {"a smaller float", 0.25f, 0.5f, 0.0f, Mode::LessThan, true},
        {"yes by default", {}, true, true, Mode::Equal, true},
        {"a stored no", 0, true, true, Mode::Equal, false},
        {"the same text", std::string("Oak"), std::string("Oak"), std::string(), Mode::Equal, true},
        {"other text", std::string("Elm"), std::string("Oak"), std::string(), Mode::Equal, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Every case shares one key, so the last case's value has to go first, or the cases that
        // rely on their fallback would read it.
        Ostrello::PersistentData::DeleteKey("Level");
        // The pointer form of any_cast gives null for another type, so at most one of the three
        // setters runs and an empty value stores nothing. Bools are stored as ints, which is why
        // the stored no is 0.
        if (const int* number = std::any_cast<int>(&each.stored))
            Ostrello::PersistentData::SetInt("Level", *number);
        if (const float* real = std::any_cast<float>(&each.stored))
            Ostrello::PersistentData::SetFloat("Level", *real);
        if (const auto* text = std::any_cast<std::string>(&each.stored))
            Ostrello::PersistentData::SetString("Level", *text);
        Engine::SceneObject& object = Create("Filtered");
        object.SetActive(false);
        auto& filter = object.AddComponent<Ostrello::PreferenceFilter>();
        filter.filter = &level;
        filter.checkValue = Ostrello::DynamicValue(each.check);
        filter.defaultValue = Ostrello::DynamicValue(each.fallback);
        filter.compareMode = each.mode;
        // The filter decides when its object is enabled and switches the object off on failure, so
        // all its fields must be set before this line.
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), each.passes);
    }

    Engine::SceneObject& answering = Create("Answering");
    answering.SetActive(false);
    auto& custom = answering.AddComponent<Ostrello::PreferenceFilter>();
    custom.filter = &level;
    // Passes because the last case of the loop left Elm stored under the key; reordering the cases
    // would change this check.
    custom.checkValue = Ostrello::DynamicValue(std::string("Elm"));
    custom.defaultValue = Ostrello::DynamicValue(std::string());
    // With no action of its own on the object, the filter reports the pass through its event, once
    // per activation.
    custom.filterPassAction = Ostrello::StateMethod::None;
    int answered = 0;
    custom.onFilterCustomPass.AddListener([&] { ++answered; });
    answering.SetActive(true);
    EXPECT_EQ(answered, 1);

    Engine::SceneObject& mismatched = Create("Mismatched");
    mismatched.SetActive(false);
    auto& wrong = mismatched.AddComponent<Ostrello::PreferenceFilter>();
    wrong.filter = &level;
    wrong.checkValue = Ostrello::DynamicValue(3);
    wrong.defaultValue = Ostrello::DynamicValue(std::string("three"));
    // With nothing stored, the text fallback has to stand in for an int check value. The types do
    // not match, and that is reported.
    Ostrello::PersistentData::DeleteKey("Level");
    mismatched.SetActive(true);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "not a int"));
}

TEST_F(SettingsTest, SpecificObjectsStayOnlyOnTheGamesPlatformAndBuild) {
    using Platform = Ostrello::PlatformSpecificObject::Platforms;
    using Build = Ostrello::EnvironmentSpecificObject::BuildEnvironment;
    struct Case {
        int platforms;
        int builds;
        bool kept;
    };
    // Both values are bit masks, and each component can switch the object off by itself. The tests
    // run as an Android release build: the first case includes both, the second lacks the platform
    // and the third the build.
    for (Case c : {Case{static_cast<int>(Platform::iOS) | static_cast<int>(Platform::Android),
                        static_cast<int>(Build::Release), true},
                   Case{static_cast<int>(Platform::iOS), static_cast<int>(Build::Release), false},
                   Case{static_cast<int>(Platform::Android), static_cast<int>(Build::Debug), false}}) {
        Engine::SceneObject& object = Create("Specific");
        object.SetActive(false);
        object.AddComponent<Ostrello::PlatformSpecificObject>().includePlatforms = c.platforms;
        object.AddComponent<Ostrello::EnvironmentSpecificObject>().includeEnvironment = c.builds;
        object.SetActive(true);
        EXPECT_EQ(object.ActiveSelf(), c.kept) << c.platforms << " " << c.builds;
    }
}

TEST_F(SettingsTest, LightmapsArePairedByIndexAndUnequalListsAreRefused) {
    std::vector<std::unique_ptr<Engine::Texture2D>> textures;
    textures.reserve(3);
    for (int i = 0; i < 3; ++i) textures.push_back(std::make_unique<Engine::Texture2D>());
    // Colour and direction maps are joined by position, 0 with 2 and 1 with 0. Texture 0 appears
    // in both lists at different places, so a mix-up of the lists or their order would show.
    auto& control = Place<Ostrello::LightmapSettingsControl>([&](auto& c) {
        c.lightMaps = {textures[0].get(), textures[1].get()};
        c.dirMaps = {textures[2].get(), textures[0].get()};
    });
    auto& lightmaps = Engine::GraphicsContext::Current().lightmaps;
    ASSERT_EQ(lightmaps.size(), 2u);
    EXPECT_EQ(lightmaps[1].color.Get(), textures[1].get());
    EXPECT_EQ(lightmaps[0].direction.Get(), textures[2].get());
    EXPECT_FALSE(control.Initialized());

    // Two colour maps against one direction map: the whole change is refused, and the two pairs
    // set earlier stay in force.
    control.dirMaps.pop_back();
    control.Initialize();
    EXPECT_TRUE(log_.Contains(Level::Error, "Lightmaps must be of equal length"));
    EXPECT_EQ(lightmaps.size(), 2u);
}

TEST_F(SettingsTest, MemoryIsCollectedAtTheChosenFrames) {
    using Mode = Ostrello::MemoryManagement::MemeoryManagementMode;
    Engine::Device& device = Engine::Device::Current();
    auto& smooth = Place<Ostrello::MemoryManagement>([](auto& m) {
        m.memoryManagementMode = Mode::SMOOTH;
        m.memoryManagementRate = 30;
    });
    // Counts on no frame having run before. The next collection falls on frame 90, one step later.
    Step(89);
    EXPECT_EQ(device.memoryCollections, 2);  // frames 30 and 60
    Step();
    EXPECT_EQ(device.memoryCollections, 3);

    smooth.memoryManagementRate = 0;  // no meaning: nothing is collected
    Step(30);
    EXPECT_EQ(device.memoryCollections, 3);

    // In this mode running frames collect nothing, while each paused frame collects once: 3 + 2 =
    // 5. The rate is still 0 and plays no part.
    smooth.memoryManagementMode = Mode::STAGGERED;
    Step(2);
    EXPECT_EQ(device.memoryCollections, 3);
    world_->SetPaused(true);
    ApplicationManager::Instance()->Pause();
    Step(2);
    EXPECT_EQ(device.memoryCollections, 5);
}

TEST_F(SettingsTest, ConstantMovementMovesTheBodyEachPhysicsStep) {
    auto& mover = Place<Ostrello::ConstantMovement>([](auto& m) {
        // `m` has a deduced type, so `template` is needed for the call to parse. The body is added
        // while the object is still inactive, so the mover finds it when enabled.
        Engine::Rigidbody& body = m.GetSceneObject().template AddComponent<Engine::Rigidbody>();
        body.SetUseGravity(false);
        // A quarter turn about y points the object's own z axis along the world's x axis, so a
        // local velocity of (0, 0, 1) moves it along x.
        m.GetTransform().SetRotation(Engine::Transform::RotationFromEuler({0, 90, 0}));
        m.isLocalVelocity = true;
        m.velocity = {0, 0, 1};
    });
    // 50 steps of 0.02 seconds are one second, hence one unit at a speed of 1. The tolerance of
    // 0.05 allows for about two steps of lag.
    Step(50, 0.02);
    Engine::Vector3 at = mover.GetTransform().Position();
    EXPECT_NEAR(at.x, 1, 0.05);
    EXPECT_NEAR(at.z, 0, 0.05);

    Place<Ostrello::ConstantMovement>([](auto& m) { m.velocity = {1, 0, 0}; });  // without a body
    Step(2, 0.02);
    EXPECT_TRUE(log_.Contains(Level::Error, "There is no rigid body on"));
}

TEST_F(SettingsTest, SafeAreaCanvasAnchorsToTheSafeArea) {
    Engine::SceneObject& canvas = Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    Engine::SceneObject& panel = canvas.CreateChild("Panel");
    auto& rect = panel.AddComponent<Engine::RectTransform>();
    panel.AddComponent<Ostrello::SafeAreaCanvas>();
    // Anchors are fractions of the parent, so an area covering the whole screen gives (0, 0) and
    // (1, 1).
    Step(2);
    // The whole screen is safe on the desktop.
    EXPECT_EQ(rect.AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), Engine::Vector2(1, 1));

    Engine::SceneObject& loose = Create("Loose");  // a panel under no canvas has nothing to fit
    loose.AddComponent<Engine::RectTransform>();
    loose.AddComponent<Ostrello::SafeAreaCanvas>();
    Step();
    EXPECT_TRUE(log_.Contains(Level::Error, "There is no canvas above"));
}

TEST_F(SettingsTest, SafeAreaDebugLeavesTheRunningGame) {
    Engine::SceneObject& object = Create("Notch");
    object.AddComponent<Ostrello::SafeAreaDebug>();
    // The component removes itself within the first frame, and its object remains.
    Step();
    EXPECT_EQ(object.GetComponent<Ostrello::SafeAreaDebug>(), nullptr);
}

TEST_F(SettingsTest, QualityIsRememberedAndChangesAFrameAfterItsWarning) {
    Engine::QualitySettings& quality = Engine::QualitySettings::Current();
    SetInt("Quality", 1);
    Engine::SceneObject& object = Create("Quality");
    object.SetActive(false);
    auto& slider = object.AddComponent<Engine::Slider>();
    slider.maxValue = 2;
    auto& toggle = object.AddComponent<Engine::Toggle>();
    // Starts on, so that the control must visibly turn it off to show the stored level 1.
    toggle.SetIsOnWithoutNotify(true);
    int changes = 0;
    // Listening before activation proves that the control sets both widgets without raising their
    // events, which could otherwise feed back into a new quality change.
    slider.onValueChanged.AddListener([&](float) { ++changes; });
    toggle.onValueChanged.AddListener([&](bool) { ++changes; });
    auto& control = object.AddComponent<Ostrello::QualityControl>();
    int warnings = 0;
    control.onPreApply.AddListener([&] { ++warnings; });
    object.SetActive(true);
    EXPECT_EQ(quality.GetQualityLevel(), 1) << "the stored level at once";
    EXPECT_EQ(slider.Value(), 1);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, 0);

    // Level 0 differs from both the stored 1 and the coming 2, so the checks can tell an early or
    // missing change from the right one.
    quality.SetQualityLevel(0);
    // The fraction is cut off, not rounded: 2.7 becomes 2. The value is only held until it is
    // applied.
    control.SetDesiredValue(2.7f);
    EXPECT_EQ(GetInt("Quality"), 1) << "nothing applied yet";
    // The level is stored and the warning raised at once, but the engine changes on the next
    // frame, which leaves listeners a frame to react.
    control.ApplyDesiredValue();
    EXPECT_EQ(GetInt("Quality"), 2);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(quality.GetQualityLevel(), 0);
    Step();
    EXPECT_EQ(quality.GetQualityLevel(), 2);

    control.ToggleLowQuality(true);
    Step();
    EXPECT_EQ(quality.GetQualityLevel(), 0);
    control.ToggleHighQuality(true);
    Step();
    EXPECT_EQ(quality.GetQualityLevel(), 2);
    // One warning for the applied value and one for each of the two toggles.
    EXPECT_EQ(warnings, 3);

    object.SetActive(false);
    control.ToggleHighQuality(false);
    Step();
    EXPECT_EQ(GetInt("Quality"), 2) << "switched off, it neither stores nor applies";
    EXPECT_EQ(quality.GetQualityLevel(), 2);
}

TEST_F(SettingsTest, AQualityLevelTheEngineLacksIsReported) {
    // The stored level is checked when the control starts. 9 is refused, and the engine keeps the
    // level 2 it already had.
    SetInt("Quality", 9);
    Place<Ostrello::QualityControl>();
    Step();
    EXPECT_TRUE(log_.Contains(Level::Error, "There is no quality level 9"));
    EXPECT_EQ(Engine::QualitySettings::Current().GetQualityLevel(), 2);
}

}  // namespace
