/*
 * Runs an app whose scene fetches a picture over HTTP from a loopback server and checks which
 * texture ends up on the material. Downloaded writes the default image and the scene, starts the
 * app and runs frames until a texture appears. The tests then tell the downloaded picture from the
 * default by size, colour or content path.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/app_fixture.h"
#include "support/loopback_server.h"

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture_2d.h"
#include "interaction/registration.h"
#include "platform/file_io.h"
#include "services/registration.h"

namespace {

class NetworkTextureTest : public Testing::AppTest {
protected:
    // There is no handler for /missing.png, so that request fails with a 404, while /broken.png
    // succeeds but delivers text under an image type. The two cover a failed download and a failed
    // decoding.
    NetworkTextureTest()
        : server_([](httplib::Server& server) {
              server.Get("/green.png", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content(Engine::ReadFile(INTERACTION_TEST_CONTENT "/art/green.png").contents,
                                       "image/png");
              });
              server.Get("/broken.png", [](const httplib::Request&, httplib::Response& response) {
                  response.set_content("not a picture", "image/png");
              });
          }) {}

    /// The main texture of the scene's picture once its download has ended.
    Engine::Texture2D* Downloaded(const std::string& path) {
        // The default image must be on disk before the app can need it. At 2 x 2 it also differs
        // in size from the 4 x 4 download.
        Write(
            "art/default.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2"/></svg>)");
        Scene("      - MeshRenderer: {}\n      - NetworkTexture: {url: '" + server_.Address(path) +
              "', defaultImage: art/default.svg}\n");
        Start([] {
            Ostrello::RegisterServicesTypes();
            Ostrello::RegisterInteractionTypes();
        });
        auto* renderer = Engine::World::Current().FindObjectOfType<Engine::MeshRenderer>();
        // The download takes real time, so the limit is measured on the machine's clock. If
        // nothing arrives within ten seconds the result is null, which is why callers assert on it
        // before using it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!renderer->GetMaterial().mainTexture && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return renderer->GetMaterial().mainTexture.Get();
    }

    Testing::LoopbackServer server_;
};

TEST_F(NetworkTextureTest, ADownloadedPictureBecomesTheMainTexture) {
    Engine::Texture2D* texture = Downloaded("/green.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Size(), Engine::Vector2(4, 4));
    EXPECT_FLOAT_EQ(texture->GetPixel(1, 1).g, 1);
}

TEST_F(NetworkTextureTest, AFailedOrUndecodableDownloadShowsTheDefaultImage) {
    for (const char* path : {"/broken.png", "/missing.png"}) {
        SCOPED_TRACE(path);
        Engine::Texture2D* texture = Downloaded(path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->ContentPath(), "art/default.svg");
        EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Image for Root could not be downloaded."));
        // Ends this app before the next pass starts another one. The texture pointer must not be
        // used after this.
        app_.reset();
    }
}

}  // namespace
