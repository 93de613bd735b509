/*
 * Drives the screen-facing services on a real OpenGL ES device under SDL's offscreen driver and
 * checks the pictures that come out. One device serves the whole suite, while the fixture gives
 * each test its own world, input, camera and screen size. Components are configured on an inactive
 * object and start working when it is switched on. After that a test steps the world and reads
 * either the files written to a folder or the pixels of a render target it has drawn itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "render/render_fixture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/input/input_state.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/identification.h"
#include "foundation/keys/key.h"
#include "platform/file_io.h"
#include "services/entities/entity_builder.h"
#include "services/services_fixture.h"
#include "services/settings/fps_counter.h"
#include "services/settings/screen_record.h"
#include "support/resident_libraries.h"

namespace {

/// The services on the offscreen device, on a white screen of 64 x 32 pixels.
class Capturing : public Testing::ServicesTest {
public:
    // Bases are destroyed after this body, ServicesTest with its templates before FoundationTest.
    // Resetting the world here ends it while the templates and this fixture's own members still
    // exist.
    ~Capturing() override { world_.reset(); }

protected:
    // Runs once, before the first test. The variable has to be set before the device is created,
    // because SDL picks its video driver when it initialises; the final 1 replaces a value already
    // in the environment.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        device_ = Engine::GraphicsDevice::Create({.windowSize = {64, 64}, .visible = false});
        Testing::KeepLoadedLibrariesResident();
    }
    static void TearDownTestSuite() { device_.reset(); }
    // The constructor has run by now and has handed on `device_.get()`, even if it is null. A
    // fatal failure in SetUp keeps the test body from running, so no test draws without a device.
    void SetUp() override { ASSERT_NE(device_, nullptr) << "no OpenGL ES 3 device on the offscreen driver"; }

    Capturing() : input_(world_->RunStatic<Engine::InputState>()) {
        world_->AddSystem(input_);
        world_->AddSystem(Engine::RenderSystem::Current());
        Engine::RenderSystem::Current().drawEveryFrame = false;
        Engine::GraphicsContext::Current().device = device_.get();
        // Deliberately not the 64 x 64 of the window: a screenshot has this size times `overSize`,
        // so 2 gives 128 x 64.
        Engine::Screen::State().size = {64, 32};
        camera_ = &Create("Camera").AddComponent<Engine::Camera>();
        camera_->backgroundColor = Engine::Color::White;
        camera_->GetSceneObject().tag = "MainCamera";
    }
    // Switching the object off before the component is added delays its enabling until `settings`
    // has filled in the fields. On an active object the component would start with its defaults.
    template <class T>
    T& Place(const std::function<void(T&)>& settings = {}) {
        Engine::SceneObject& object = Create(typeid(T).name());
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        if (settings) settings(component);
        object.SetActive(true);
        return component;
    }
    // Holds the key for exactly one frame. That frame counts in a test's sums, and the release is
    // first seen by the next Step.
    void Press(Engine::KeyCode key) {
        input_.KeyDown(key);
        Step();
        input_.KeyUp(key);
    }
    std::optional<Engine::Image> Read(const std::filesystem::path& file) {
        Engine::FileResult read = Engine::ReadFile(file);
        return Engine::DecodePicture(
            {reinterpret_cast<const std::uint8_t*>(read.contents.data()), read.contents.size()},
            file.string());
    }
    // Adds 1 for each regular file directly in the folder; subfolders are neither counted nor
    // entered. A missing folder throws.
    static int Files(const std::filesystem::path& folder) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.is_regular_file();
        return count;
    }

    Engine::InputState& input_;
    Engine::Camera* camera_;
    static std::unique_ptr<Engine::GraphicsDevice> device_;
};

std::unique_ptr<Engine::GraphicsDevice> Capturing::device_;

TEST_F(Capturing, ScreenshotsAreNumberedInTheirFolderAndRecordingCapturesEveryFrame) {
    const std::filesystem::path folder = folder_ / "Captures";
    auto& record = Place<Ostrello::ScreenRecord>([&](auto& r) { r.path = folder.string(); });
    record.Capture();
    Step();
    record.Capture();
    Step();
    EXPECT_TRUE(std::filesystem::exists(folder / "Screenshot 0000.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Screenshot 0001.png"));
    std::optional<Engine::Image> shot = Read(folder / "Screenshot 0000.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 64);
    EXPECT_TRUE(Testing::Near(shot->Pixel(10, 10), Engine::Vector4(1, 1, 1, 1)));

    // The two single shots took numbers 0 and 1. Recording captures the frame of the key press and
    // the two after it, numbers 2 to 4, which leaves the index at 5.
    Press(Engine::KeyCode::R);
    EXPECT_TRUE(record.Recording());
    EXPECT_EQ(Engine::Time::CaptureFrameRate(), 60);
    Step(2);
    EXPECT_EQ(record.index, 5);
    Press(Engine::KeyCode::R);
    EXPECT_FALSE(record.Recording());
    EXPECT_EQ(Engine::Time::CaptureFrameRate(), 0);
    record.overSize = 2;
    // The frame that stopped the recording wrote nothing, so this shot gets number 5 and is the
    // sixth file. Its doubled size proves that it came from this key press.
    Press(Engine::KeyCode::Space);
    EXPECT_EQ(Files(folder), 6);
    shot = Read(folder / "Screenshot 0005.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 128);
    EXPECT_EQ(shot->height, 64);

    auto& next = Place<Ostrello::ScreenRecord>([&](auto& r) { r.path = folder.string(); });
    next.FindIndex();
    EXPECT_EQ(next.index, 6) << "going on after the files already there";
    // A folder that does not exist leaves the index as it was, neither throwing nor starting again
    // at 0.
    next.path = (folder_ / "Nowhere").string();
    next.FindIndex();
    EXPECT_EQ(next.index, 6);
}

TEST_F(Capturing, TheFrameCounterShowsTheRateInBlackInTheTopLeftCorner) {
    Engine::Screen::State().size = {256, 128};
    auto& counter = Place<Ostrello::FPSCounter>();
    Step(12);
    EXPECT_EQ(counter.label, "FPS :30");
    EXPECT_FLOAT_EQ(counter.count, 30);
    EXPECT_EQ(counter.myStyle.fontSize, 32);

    // The target is as large as the screen, so a pixel of the image is a pixel of the counter's
    // layout.
    Engine::RenderTarget target(*device_, {256, 128});
    Engine::RenderSystem::Current().DrawFrame(&target);
    Engine::Image image = target.ReadPixels();
    int inside = 0, outside = 0;
    // Dark pixels are sorted into those within the 200 x 50 box starting at (5, 5) and those
    // beyond it. More than 20 inside show that text was drawn without depending on the shape of
    // the glyphs; one outside is a failure.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Pixel(x, y).r < 0.5f) ++(x >= 5 && x < 205 && y >= 5 && y < 55 ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);

    // Time still runs at half speed, yet the label reads Pause.
    Engine::Time::SetTimeScale(0.5f);
    Step(40);
    EXPECT_EQ(counter.label, "Pause");
}

TEST_F(Capturing, AnEntitysMeshIsDrawnByTheSkinnedRendererFollowingItsBones) {
    // A unit square whose lower edge the lower bone holds and whose upper edge the upper one.
    Engine::Mesh square;
    square.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    const Engine::BoneWeight lower{.boneIndex0 = 0, .weight0 = 1};
    const Engine::BoneWeight upper{.boneIndex0 = 1, .weight0 = 1};
    square.boneWeights = {lower, lower, upper, upper};
    // Each bind pose is the place where its bone rests in the mesh, the same place the bones get
    // below, so the square is first drawn undeformed.
    square.bindposes = {{.position = {0, -0.5f, 0}}, {.position = {0, 0.5f, 0}}};
    Ostrello::Entity shaped, bare;
    shaped.name = "shaped";
    shaped.id = 1;
    shaped.SetData("Mesh", Ostrello::Boxed::Box(&square));
    bare.name = "bare";
    bare.id = 2;
    Ostrello::Key::InitializeKeys(std::vector<Engine::Object*>{&shaped, &bare});

    Engine::Screen::State().size = {64, 64};
    camera_->GetTransform().SetPosition({0, 0, -10});
    // One unit is 32 pixels, so the square fills rows 16 to 47. Row 8 lies at about y = 0.73,
    // above its upper edge at 0.5, and row 50 at about -0.58, below its lower edge.
    camera_->orthographicSize = 1;  // two units across the 64 pixels of the target's height
    camera_->backgroundColor = Engine::Color::Black;
    Engine::SceneObject& object = Create("Skinned");
    // Kept off until the entity, renderer and bones are in place, because the builder hands the
    // mesh to the renderer on activation, before any frame has run.
    object.SetActive(false);
    auto& identification = object.AddComponent<Ostrello::Identification>();
    identification.entity = &shaped;
    auto& renderer = object.AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::SceneObject& low = object.CreateChild("Low");
    low.GetTransform().SetLocalPosition({0, -0.5f, 0});
    Engine::SceneObject& high = object.CreateChild("High");
    high.GetTransform().SetLocalPosition({0, 0.5f, 0});
    // The order matters: `boneIndex0` and `bindposes` both count by this list.
    renderer.bones = {&low.GetTransform(), &high.GetTransform()};
    auto& builder = object.AddComponent<Ostrello::EntityMesh>();
    object.SetActive(true);
    Engine::RenderTarget target(*device_, {64, 64});
    auto drawn = [&] {
        Step();
        Engine::RenderSystem::Current().DrawFrame(&target);
        return target.ReadPixels();
    };
    const Engine::Vector4 white(1, 1, 1, 1);

    EXPECT_EQ(renderer.sharedMesh.Get(), &square);
    Engine::Image image = drawn();
    EXPECT_TRUE(Testing::Near(image.Pixel(32, 32), white)) << "the entity's mesh in the middle";
    EXPECT_TRUE(Testing::Near(image.Pixel(32, 8), Testing::black));

    // The upper edge follows from 0.5 to 1, the top of the picture, so row 8 is now covered.
    high.GetTransform().SetLocalPosition({0, 1, 0});  // the upper bone rises half a unit
    image = drawn();
    EXPECT_TRUE(Testing::Near(image.Pixel(32, 8), white)) << "the square stretches with its bone";
    EXPECT_TRUE(Testing::Near(image.Pixel(32, 50), Testing::black)) << "its lower edge stays";

    identification.entity = &bare;  // an entity without a mesh leaves nothing to draw
    builder.Initialize();
    image = drawn();
    EXPECT_TRUE(Testing::Near(image.Pixel(32, 32), Testing::black));
}

}  // namespace
