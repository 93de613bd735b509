#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "render/render_fixture.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_system.h"
#include "engine/input/input_state.h"
#include "engine/render/graphics_device.h"
#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/scene/time.h"
#include "engine/window/screen.h"
#include "platform/file_io.h"
#include "services/services_fixture.h"
#include "services/settings/fps_counter.h"
#include "services/settings/screen_record.h"
#include "support/resident_libraries.h"

namespace {

/// The services on the offscreen device, on a white screen of 64 x 32 pixels.
class Capturing : public Testing::ServicesTest {
public:
    ~Capturing() override { world_.reset(); }

protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        device_ = Engine::GraphicsDevice::Create({.windowSize = {64, 64}, .visible = false});
        Testing::KeepLoadedLibrariesResident();
    }
    static void TearDownTestSuite() { device_.reset(); }
    void SetUp() override { ASSERT_NE(device_, nullptr) << "no OpenGL ES 3 device on the offscreen driver"; }

    Capturing() : input_(world_->RunStatic<Engine::InputState>()) {
        world_->AddSystem(input_);
        world_->AddSystem(Engine::RenderSystem::Current());
        Engine::RenderSystem::Current().drawEveryFrame = false;
        Engine::GraphicsContext::Current().device = device_.get();
        Engine::Screen::State().size = {64, 32};
        auto& camera = Create("Camera").AddComponent<Engine::Camera>();
        camera.backgroundColor = Engine::Color::White;
        camera.GetSceneObject().tag = "MainCamera";
    }
    template <class T>
    T& Place(const std::function<void(T&)>& settings = {}) {
        Engine::SceneObject& object = Create(typeid(T).name());
        object.SetActive(false);
        T& component = object.AddComponent<T>();
        if (settings) settings(component);
        object.SetActive(true);
        return component;
    }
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
    static int Files(const std::filesystem::path& folder) {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            count += entry.is_regular_file();
        return count;
    }

    Engine::InputState& input_;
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

    Press(Engine::KeyCode::R);
    EXPECT_TRUE(record.Recording());
    EXPECT_EQ(Engine::Time::CaptureFrameRate(), 60);
    Step(2);
    EXPECT_EQ(record.index, 5);
    Press(Engine::KeyCode::R);
    EXPECT_FALSE(record.Recording());
    EXPECT_EQ(Engine::Time::CaptureFrameRate(), 0);
    record.overSize = 2;
    Press(Engine::KeyCode::Space);
    EXPECT_EQ(Files(folder), 6);
    shot = Read(folder / "Screenshot 0005.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 128);
    EXPECT_EQ(shot->height, 64);

    auto& next = Place<Ostrello::ScreenRecord>([&](auto& r) { r.path = folder.string(); });
    next.FindIndex();
    EXPECT_EQ(next.index, 6) << "going on after the files already there";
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

    Engine::RenderTarget target(*device_, {256, 128});
    Engine::RenderSystem::Current().DrawFrame(&target);
    Engine::Image image = target.ReadPixels();
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.Pixel(x, y).r < 0.5f) ++(x >= 5 && x < 205 && y >= 5 && y < 55 ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);

    Engine::Time::SetTimeScale(0.5f);
    Step(40);
    EXPECT_EQ(counter.label, "Pause");
}

}  // namespace
