/*
 * Serves a small SVG from a loopback HTTP server and checks what an image component displays once
 * its download has succeeded or failed. Both tests go through one helper, which writes the default
 * picture, loads a scene naming the URL and runs frames until a sprite is set. The server
 * registers a single route, so asking for another path produces the failing case.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/graphics/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/app_fixture.h"
#include "foundation/ui/network_image.h"
#include "support/loopback_server.h"

namespace {

constexpr const char* Picture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width="30" height="20" fill="#0f0"/></svg>)";

class NetworkImageTest : public Testing::AppTest {
protected:
    /// Starts a run whose one image downloads from `url`, and runs until its picture is set.
    Engine::UiImage& Download(const std::string& url) {
        Write("art/default.svg", Picture);
        Scene("      - RectTransform: {pivot: [0, 1]}\n      - Image: {}\n      - NetworkImage: {url: '" +
              url + "', defaultImage: art/default.svg}\n");
        Start();
        Frame();
        Engine::SceneObject* root = Engine::World::Current().FindObject("Root");
        if (!root) throw std::runtime_error("the scene did not load");
        auto* image = root->GetComponent<Engine::UiImage>();
        if (!image) throw std::runtime_error("no image");
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Either outcome sets a sprite, the downloaded one or the default, so this ends on both.
        // After ten seconds it gives up and returns the image without one, which is why callers
        // assert the sprite before reading it.
        while (!image->sprite && std::chrono::steady_clock::now() < deadline) {
            Frame();
            // The answer comes over a real socket, so wall-clock time has to pass between frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *image;
    }

    Testing::LoopbackServer server_{[](httplib::Server& routes) {
        routes.Get("/picture.svg", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Picture, "image/svg+xml");
        });
    }};
};

TEST_F(NetworkImageTest, TheDownloadedPictureIsShownWholeAboutTheImagesPivot) {
    Engine::UiImage& image = Download(server_.Address("/picture.svg"));
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->SourceRect().width, 30);
    EXPECT_EQ(image.sprite->SourceRect().height, 20);
    EXPECT_EQ(image.sprite->SourceRect().x, 0);
    EXPECT_EQ(image.sprite->pivot, Engine::Vector2(0, 1));
    // The default file holds the same 30 x 20 picture, so the size checks cannot tell the two
    // apart; the content path does.
    EXPECT_NE(image.sprite->ContentPath(), "art/default.svg");
}

TEST_F(NetworkImageTest, AFailedDownloadShowsTheDefaultAndSaysWhy) {
    Engine::UiImage& image = Download(server_.Address("/missing.svg"));
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->ContentPath(), "art/default.svg");
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Image for Root could not be downloaded. "));
}

}  // namespace
