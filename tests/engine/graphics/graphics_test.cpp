/*
 * Renders tiny scenes on an offscreen device and checks what comes back: pixels, draw-call counts,
 * bounds, sizes and logged errors. The fixture owns a world with one orthographic camera whose
 * view is two units high on a 64 x 64 target, so one world unit is 32 pixels and a point x lands
 * at pixel 32 + 32 * x; the expected pixels follow from that. A test adds objects, calls Step
 * where a component has to advance, and then Draw to render and read back. The device, screen
 * size, quality level, light maps and GUI painters are reached through shared objects outside the
 * world, and several tests put back what they change there. Picture sizes and mesh combining are
 * tested without the fixture.
 */
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "../world_fixture.h"
#include "render/render_fixture.h"
#include "support/allocation_counter.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/immediate_gui.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/graphics/texture_2d.h"
#include "engine/graphics/trail_renderer.h"
#include "engine/graphics/virtual_camera.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/render/render_target.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"
#include "platform/file_io.h"
#include "platform/temporary_folder.h"

namespace {

// Builds a picture filled edge to edge with one colour. At 100 x 100 it makes a sprite one unit
// square, which is 32 x 32 pixels in the fixture's view. The fill goes into the attribute as it
// is, so it must be a valid SVG colour.
std::string SquareSvg(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill=")") +
           fill + R"("/></svg>)";
}

/// A world that draws on the shared offscreen device, seen by one camera into a 64 x 64 texture.
class Drawing : public Testing::RenderTest {
public:
    // The world goes first because its camera points at target_. Members are destroyed in reverse
    // order of declaration, so without this the target would be gone while the world still held a
    // camera drawing into it.
    ~Drawing() override { world_.reset(); }

protected:
    // Sets up the view that the pixel arithmetic of the tests rests on. The camera stands at z -10
    // and looks towards positive z, so objects left at the origin are 10 units in front of it.
    Drawing() : clock_({0, Engine::DateTimeKind::Utc}) {
        Engine::RegisterEngineTypes();
        world_ = std::make_unique<Engine::World>(clock_);
        scene_ = &world_->CreateScene("Drawing");
        world_->AddSystem(Engine::RenderSystem::Current());
        Engine::GraphicsContext::Current().device = &Device();
        target_.width = 64;
        target_.height = 64;
        auto& cameraObject = scene_->CreateObject("Camera");
        cameraObject.tag = "MainCamera";
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        camera_ = &cameraObject.AddComponent<Engine::Camera>();
        // Half the height of the view: y runs from -1 to 1, and on the square target so does x.
        camera_->orthographicSize = 1;
        camera_->backgroundColor = Engine::Color::Black;
        camera_->targetTexture = &target_;
    }
    // The renderer keeps a bare pointer to the sprite, so the caller must keep the sprite alive
    // for as long as it is drawn. The object is left at the origin, the centre of the view.
    Engine::SpriteRenderer& AddSprite(const std::string& name, Engine::Sprite& sprite) {
        auto& renderer = scene_->CreateObject(name).AddComponent<Engine::SpriteRenderer>();
        renderer.sprite = &sprite;
        return renderer;
    }
    Engine::Vector4 PixelAt(const Engine::Image& image, int x, int y) { return Testing::At(image, x, y); }
    // Moves the clock and the world by the same thirtieth of a second, so that time read from
    // either agrees. It draws nothing; a test that wants to see the result calls Draw afterwards.
    void Step() {
        clock_.Advance(1.0 / 30);
        world_->Step(1.0 / 30);
    }
    // Renders without advancing the world, so two calls in a row show the same moment. Rows of the
    // returned image count upwards: a point at height y is found in row 32 + 32 * y.
    Engine::Image Draw() {
        Engine::RenderSystem::Current().DrawFrame();
        return target_.ReadPixels(true);
    }

    Testing::LogCapture log_;
    Engine::ManualClock clock_;
    std::unique_ptr<Engine::World> world_;
    // Owned by world_, as is the camera behind camera_; both pointers are valid only until the
    // world is reset.
    Engine::Scene* scene_;
    Engine::RenderTexture target_;
    Engine::Camera* camera_;
};

// A picture's size is read from its root tag: width and height, else the view box; a tag without
// either is an error and the picture takes a stand-in size.
TEST(PictureSize, ComesFromTheRootTagsWidthAndHeightOrItsViewBox) {
    struct Case {
        const char* svg;
        Engine::Vector2 size;
        bool error;
    };
    // The inner rect of 7 x 7 is there to be ignored: only the root tag counts. The other cases
    // cover spaces, units and attributes in either order, a view box separated by commas or
    // spaces, a zero or a word in place of a size falling back to the view box, a tag whose name
    // merely starts with svg, and a root tag that is never closed.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60"></svg>)", {100, 60}, false},
        {R"(<svg height = ' 12.5 ' width="40px"><rect width="7" height="7"/></svg>)", {40, 12.5f}, false},
        {R"(<svg viewBox="-10 -5 300,200"><rect width="7" height="7"/></svg>)", {300, 200}, false},
        {R"(<svg width="0" height="50" viewBox="0 0 80 90"></svg>)", {80, 90}, false},
        {R"(<?xml version="1.0"?><svgx width="1" height="1"/><svg height="4" width="5"/>)", {5, 4}, false},
        {R"(<svg width="auto" height="8" viewBox="0 0 20 30"></svg>)", {20, 30}, false},
        {R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="100" height="100"/></svg>)", {64, 64}, true},
        {R"(<svg width="100" height="100")", {64, 64}, true},
        {"not a picture", {64, 64}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        // A fresh capture for each case, so that an error logged by one picture is not counted
        // against the next.
        Testing::LogCapture log;
        auto texture = Engine::Texture2D::FromBytes("art/sized.svg", c.svg);
        EXPECT_FLOAT_EQ(texture->Size().x, c.size.x);
        EXPECT_FLOAT_EQ(texture->Size().y, c.size.y);
        EXPECT_EQ(log.Count(Engine::Log::Level::Error) > 0, c.error);
    }
}

TEST_F(Drawing, ASpriteIsDrawnWhereTheCameraSeesIt) {
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    AddSprite("Red", *sprite);  // one unit square at the centre of a view two units high
    Engine::Image image = Draw();
    // The square reaches from -0.5 to 0.5, which is pixels 16 to 48. Column 20 is therefore just
    // inside its left edge and column 12 just outside.
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 32), Testing::red));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 4, 4), Testing::black));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 20, 32), Testing::red));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 12, 32), Testing::black));
}

// A picture with detail in every direction, so that a filtering difference would show.
std::string PatternSvg(const char* fill) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)"
               R"(<rect width="100" height="60" fill="#204080"/><circle cx="30" cy="25" r="22" fill=")") +
           fill + R"("/><path d="M0 60 L100 0 L100 20 Z" fill="#f0e0a0" fill-opacity="0.6"/></svg>)";
}

// Draws the same two sprites twice at each scale, first with the built-in material and then with
// an equivalent one that keeps them on their own textures, and compares the two images byte by
// byte. One draw call against two shows that the first pass really was batched.
TEST_F(Drawing, SpritesOfDifferentPicturesShareADrawCallAndLookAsTheirOwnTexturesDo) {
    // The same program as the built-in one: a sprite drawn with it keeps its picture's own texture.
    auto own = Engine::Shader::FromBytes("shaders/own.glsl", R"(
--- vertex sprite
--- fragment
uniform sampler2D mainTexture;
in vec4 vertexColor;
in vec2 uv;
out vec4 fragment;
void main() { fragment = texture(mainTexture, uv) * vertexColor; }
)");
    Engine::Material separate;
    separate.shader = own.get();
    auto red = Engine::Sprite::FromBytes("art/red.svg", PatternSvg("#e04020"));
    auto green = Engine::Sprite::FromBytes("art/green.svg", PatternSvg("#40c060"));
    // An off-centre pivot here and a flip on the same sprite below make sure that texture
    // coordinates moved into the atlas still follow both.
    green->pivot = {0.3f, 0.6f};
    auto& left = AddSprite("Left", *red);
    auto& right = AddSprite("Right", *green);
    right.flipX = true;
    struct Case {
        const char* what;
        float scale;    // 1.5625: one texel a pixel; less reduces, more enlarges
        int tolerance;  // in levels of a channel
    };
    // Reduced, a picture reads mipmaps, and the atlas's, made from the page, round a little
    // differently from its own.
    for (const Case& c :
         {Case{"as drawn", 1.5625f, 0}, Case{"enlarged", 2.3f, 0}, Case{"reduced", 0.9f, 12}}) {
        left.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        right.GetTransform().SetLocalScale({c.scale, c.scale, 1});
        left.GetTransform().SetPosition({-0.45f, 0.2f, 0});
        right.GetTransform().SetPosition({0.4f, -0.3f, 0});
        // With no material of its own the renderer falls back to the built-in one, which is what
        // allows both sprites into a single call.
        left.SetSharedMaterial(nullptr);
        right.SetSharedMaterial(nullptr);
        Engine::Image together = Draw();
        EXPECT_EQ(Engine::RenderSystem::Current().DrawCallsLastFrame(), 1) << c.what;
        left.SetSharedMaterial(&separate);
        right.SetSharedMaterial(&separate);
        Engine::Image apart = Draw();
        EXPECT_EQ(Engine::RenderSystem::Current().DrawCallsLastFrame(), 2) << c.what;
        // The largest difference found in a single channel byte. A maximum is used because an
        // average would hide a thin seam along a sprite's edge.
        int worst = 0;
        for (std::size_t i = 0; i < together.pixels.size(); ++i)
            worst = std::max(worst, std::abs(together.pixels[i] - apart.pixels[i]));
        EXPECT_LE(worst, c.tolerance) << c.what;
        // Guards against two equally empty images passing the comparison. Only the red circle gets
        // past 180 in the red channel: its fill is 224, while the pale wedge gives about 0.6 * 240
        // + 0.4 * 32 = 157 over the background and about 170 over the green circle.
        int reddish = 0;
        for (std::size_t i = 0; i < together.pixels.size(); i += 4) reddish += together.pixels[i] > 180;
        EXPECT_GT(reddish, 50) << c.what;  // the red circle is there
    }
    // A picture that repeats, or one larger than the atlas takes, keeps its own texture.
    red->wrapMode = Engine::TextureWrap::Repeat;
    EXPECT_FALSE(red->AtlasPlace());
    auto wide = Engine::Sprite::FromBytes(
        "art/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="10"></svg>)");
    Engine::GraphicsContext::Current().artScale = 2;
    // The generation is raised together with the scale, so that art made for the old scale counts
    // as out of date and is made again when next asked for.
    ++Engine::GraphicsContext::Current().artGeneration;
    EXPECT_FALSE(wide->AtlasPlace());
    EXPECT_TRUE(green->AtlasPlace());  // placed again at the new scale
}

TEST_F(Drawing, SortingOrderDecidesWhatIsOnTopAndCullingHidesLayers) {
    auto red = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    auto blue = Engine::Sprite::FromBytes("art/blue.svg", SquareSvg("#0000ff"));
    // Red is created first but has the higher order, so drawing in order of creation would leave
    // blue on top and fail the check.
    AddSprite("Red", *red).sortingOrder = 2;
    AddSprite("Blue", *blue).sortingOrder = 1;
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 32, 32), Testing::red));
    scene_->Find("Red")->layer = 5;
    // Every bit is set except bit 5, so red on layer 5 disappears while blue, still on its own
    // layer, shows where red had covered it.
    camera_->cullingMask = ~(1 << 5);
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 32, 32), Testing::blue));
}

TEST_F(Drawing, AMeshIsDrawnThroughItsFilter) {
    auto& object = scene_->CreateObject("Triangle");
    Engine::Mesh& mesh = object.AddComponent<Engine::MeshFilter>().GetMesh();
    mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh.triangles = {0, 1, 2};
    // The vertex and index lists are plain members, so an edit to them is announced with this call
    // before the mesh is drawn.
    mesh.MarkChanged();
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.GetMaterial().color = {0, 1, 0, 1};
    // An empty block overrides nothing, and the mesh must still draw as it would without one.
    Engine::PropertyTable block;
    renderer.SetPropertyBlock(block);
    Engine::Image image = Draw();
    // The default program tints by vertex colour (white) and reads a white texture: the mesh is white.
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 20), Engine::Vector4(1, 1, 1, 1)));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 2, 60), Testing::black));
}

// Counts allocations around a single DrawFrame rather than around Draw, because reading the image
// back is outside what is being measured.
TEST_F(Drawing, AMeshThatChangesEveryFrameIsDrawnWithoutAllocating) {
    auto& object = scene_->CreateObject("Ribbon");
    Engine::Mesh& mesh = object.AddComponent<Engine::MeshFilter>().GetMesh();
    mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh.triangles = {0, 1, 2};
    mesh.colors.assign(3, Engine::Color::White);
    mesh.uv.assign(3, Engine::Vector2(0));
    object.AddComponent<Engine::MeshRenderer>();
    // Moves only the tip of the triangle and keeps the number of vertices, so buffers sized by the
    // first drawing are still large enough.
    auto sway = [&](float x) {
        mesh.vertices[2].x = x;
        mesh.MarkChanged();
    };
    Engine::RenderSystem& system = Engine::RenderSystem::Current();
    system.DrawFrame();  // the first drawing sizes what drawing keeps
    sway(0.5f);
    // Taken after the mesh has been changed, so that only the drawing itself falls between the two
    // counts.
    const std::uint64_t before = Testing::Allocations();
    system.DrawFrame();
    EXPECT_EQ(Testing::Allocations(), before);
    sway(-0.9f);
    // Pixel (4, 47) is about x -0.86, y 0.48. With the tip at -0.9 the triangle covers x from
    // about -0.93 to -0.41 at that height; with the tip at 0 or 0.5 its left edge is further
    // right, so a stale shape would leave this pixel black.
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 4, 47), Engine::Vector4(1, 1, 1, 1)));  // the new shape
}

TEST_F(Drawing, AMeshDrawnForOneFrameShowsInThatFrameAloneAndOnlyOnSeenLayers) {
    Engine::Mesh mesh;
    mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh.triangles = {0, 1, 2};
    Engine::RenderSystem& system = Engine::RenderSystem::Current();
    camera_->cullingMask = ~(1 << 5);
    // Asks for the mesh on the one layer the camera does not see. The null material stands for the
    // default one, which draws this mesh white in the next request.
    system.DrawMesh(mesh, Engine::Matrix4(1.0f), nullptr, 5);
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 32, 20), Testing::black));
    system.DrawMesh(mesh, Engine::Matrix4(1.0f), nullptr, 0);
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 32, 20), Engine::Vector4(1, 1, 1, 1)));
    system.OnDraw();  // the frame's drawing ends
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 32, 20), Testing::black));
}

TEST_F(Drawing, AFiltersInstanceMeshIsItsOwnCopyOfTheSharedMesh) {
    Engine::Mesh shared;
    shared.vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    auto& filter = scene_->CreateObject("Copy").AddComponent<Engine::MeshFilter>();
    filter.sharedMesh = &shared;
    // The first call makes the copy, and from then on GetMesh returns it in place of the shared
    // mesh. Edits through either call therefore stay with this filter, and a second InstanceMesh
    // must not copy again and lose them.
    Engine::Mesh& own = filter.InstanceMesh();
    EXPECT_NE(&own, &shared);
    EXPECT_EQ(own.vertices, shared.vertices);
    own.vertices[0].x = 5;
    EXPECT_EQ(shared.vertices[0].x, -1);
    EXPECT_EQ(&filter.GetMesh(), &own);
    EXPECT_EQ(&filter.InstanceMesh(), &own) << "made once";
}

// Sprites, meshes and particles wholly outside a camera's view are left out of its draw calls; any
// part of one inside is drawn. The camera sees x and y from -1 to 1 and depths from 0.3 to 1000.
TEST_F(Drawing, WhatLiesWhollyOutsideTheViewIsNotDrawnAndWhatReachesIntoItIs) {
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    auto& pictured = AddSprite("Sprite", *sprite);
    auto& meshed = scene_->CreateObject("Mesh");
    Engine::Mesh& mesh = meshed.AddComponent<Engine::MeshFilter>().GetMesh();
    mesh.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    mesh.triangles = {0, 1, 2, 2, 3, 0};
    mesh.MarkChanged();
    auto& effect = scene_->CreateObject("Particles");
    auto& system = effect.AddComponent<Engine::ParticleSystem>();
    // The system must not start emitting by itself: the single particle set below is the one to be
    // counted. In local space that particle also moves with its object, as the other two shapes
    // do.
    system.main.playOnStart = false;
    system.main.simulationSpace = Engine::ParticleSpace::Local;
    Engine::Particle particle;
    particle.startSize = Engine::Vector3(1);
    particle.startColor = {255, 255, 255, 255};
    system.SetParticles(std::span(&particle, 1), 1);
    std::vector<Engine::Renderer*> renderers{&pictured, &meshed.AddComponent<Engine::MeshRenderer>(),
                                             &effect.AddComponent<Engine::ParticleSystemRenderer>()};

    struct Case {
        const char* where;
        Engine::Vector3 position;  // of a unit square (a particle's box reaches 0.71 for its turns)
        bool orthographic;
        bool drawn;
    };
    // A centre at -1.4 puts a unit square between -1.9 and -0.9, so a strip is in view. At -1.8
    // even the particle's wider box ends at -1.8 + 0.71 = -1.09, still outside. The far plane is
    // 1000 from a camera at z -10, so an object at z 1000 is 1010 away and beyond it. In
    // perspective, 7.2 - 0.71 = 6.49 is past the 5.77 that can be seen.
    for (const Case& c :
         {Case{"in the middle", {0, 0, 0}, true, true}, Case{"over the left edge", {-1.4f, 0, 0}, true, true},
          Case{"over the top edge", {0, 1.4f, 0}, true, true},
          Case{"beyond the left edge", {-1.8f, 0, 0}, true, false},
          Case{"beyond the right edge", {1.8f, 0, 0}, true, false},
          Case{"above", {0.5f, 1.8f, 0}, true, false}, Case{"below", {0, -1.8f, 0}, true, false},
          Case{"behind the camera", {0, 0, -20}, true, false},
          Case{"beyond the far plane", {0, 0, 1000}, true, false},
          // Seen in perspective from 10 units away: 5.77 units either side.
          Case{"to the side in perspective", {5, 0, 0}, false, true},
          Case{"beyond the side in perspective", {7.2f, 0, 0}, false, false}}) {
        camera_->orthographic = c.orthographic;
        for (Engine::Renderer* shown : renderers) {
            // Only one renderer is enabled at a time, so the count is exactly one or zero and
            // belongs to the shape being tested.
            for (Engine::Renderer* renderer : renderers) renderer->SetEnabled(renderer == shown);
            shown->GetTransform().SetPosition(c.position);
            Engine::Image image = Draw();
            EXPECT_EQ(Engine::RenderSystem::Current().DrawCallsLastFrame(), c.drawn ? 1 : 0)
                << shown->GetSceneObject().name << " " << c.where;
            if (c.drawn && c.orthographic) {
                // The pixels of the part in view are there.
                Engine::Vector2 seen = glm::clamp(Engine::Vector2(c.position), -0.95f, 0.95f);
                Engine::Vector4 pixel =
                    PixelAt(image, static_cast<int>(32 + seen.x * 32), static_cast<int>(32 + seen.y * 32));
                EXPECT_FALSE(Testing::Near(pixel, Testing::black))
                    << shown->GetSceneObject().name << " " << c.where;
            }
        }
    }
}

TEST_F(Drawing, ScreenAndWorldPointsConvertBothWays) {
    camera_->GetTransform().SetPosition({3, 4, -10});
    // The camera looks straight at the point, so it lands in the middle of the target. The z of a
    // screen point is the distance in front of the camera, 0 - (-10) = 10.
    Engine::Vector3 screen = camera_->WorldToScreenPoint({3, 4, 0});
    EXPECT_NEAR(screen.x, 32, 1e-3);
    EXPECT_NEAR(screen.y, 32, 1e-3);
    EXPECT_NEAR(screen.z, 10, 1e-3);
    // The bottom right corner: one unit right of the camera and one below it, so 3 + 1 = 4 and 4 -
    // 1 = 3. The z passed in chooses how far in front of the camera the point lies.
    Engine::Vector3 world = camera_->ScreenToWorldPoint({64, 0, 10});
    EXPECT_NEAR(world.x, 4, 1e-3);
    EXPECT_NEAR(world.y, 3, 1e-3);
    EXPECT_NEAR(world.z, 0, 1e-3);
    // The fixture tagged its camera's object MainCamera.
    EXPECT_EQ(Engine::Camera::Main(), camera_);
}

TEST_F(Drawing, CamerasDrawIntoTheirViewportsOnly) {
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    AddSprite("Red", *sprite);
    camera_->rect = {0.5f, 0, 0.5f, 1};  // the right half: 32 x 64 pixels, one unit wide
    auto& left = scene_->CreateObject("Left camera").AddComponent<Engine::Camera>();
    left.GetTransform().SetPosition({0, 0, -10});
    left.targetTexture = &target_;
    left.rect = {0, 0, 0.5f, 1};
    left.depth = -1;  // drawn first, so the right camera's clear must keep to its half
    // This camera sees no layer, so all it contributes is its blue clear.
    left.cullingMask = 0;
    left.backgroundColor = {0, 0, 1, 1};
    Engine::Image image = Draw();
    EXPECT_TRUE(Testing::Near(PixelAt(image, 16, 32), Testing::blue));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 48, 32), Testing::red));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 34, 32), Testing::red));  // the square fills the width
    EXPECT_TRUE(Testing::Near(PixelAt(image, 48, 4), Testing::black));
    EXPECT_EQ(camera_->PixelRect(), (Engine::Rect{32, 0, 32, 64}));
    // 32 pixels wide by 64 high. With the view still two units high, this leaves x from -0.5 to
    // 0.5.
    EXPECT_FLOAT_EQ(camera_->Aspect(), 0.5f);
    // Screen points are pixels of the whole target.
    Engine::Vector3 screen = camera_->WorldToScreenPoint({0.25f, 0, 0});
    EXPECT_NEAR(screen.x, 56, 1e-3);
    EXPECT_NEAR(screen.y, 32, 1e-3);
    EXPECT_NEAR(camera_->ScreenToWorldPoint({32, 64, 10}).x, -0.5f, 1e-3);
    // A viewport reaching past the target is kept inside it.
    camera_->rect = {0.75f, -1, 2, 0.001f};
    EXPECT_EQ(camera_->PixelRect(), (Engine::Rect{48, 0, 16, 1}));
}

// The follower copies both position and lens size from the enabled virtual camera with the highest
// priority. It does so during a step, hence the Step before each check, and arrives in that one
// step, without easing.
TEST_F(Drawing, TheMainCameraFollowsTheLeadingVirtualCamera) {
    camera_->GetSceneObject().AddComponent<Engine::CameraFollower>();
    auto& wide = scene_->CreateObject("Wide").AddComponent<Engine::VirtualCamera>();
    wide.GetTransform().SetPosition({1, 2, -10});
    wide.orthographicSize = 8;
    auto& close = scene_->CreateObject("Close").AddComponent<Engine::VirtualCamera>();
    close.GetTransform().SetPosition({5, 5, -10});
    close.priority = 20;
    close.orthographicSize = 2;
    Step();
    EXPECT_EQ(camera_->GetTransform().Position(), Engine::Vector3(5, 5, -10));
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 2);
    // Disabling the leader hands the lead to the remaining camera, with no change to any priority.
    close.SetEnabled(false);
    Step();
    EXPECT_EQ(camera_->GetTransform().Position(), Engine::Vector3(1, 2, -10));
    EXPECT_FLOAT_EQ(camera_->orthographicSize, 8);
}

// A camera switched on for a single render (a photo's) draws from the leading placement at once.
TEST_F(Drawing, AFollowerTakesTheLeadingPlacementWhenEnabled) {
    auto& lead = scene_->CreateObject("Lead").AddComponent<Engine::VirtualCamera>();
    lead.GetTransform().SetPosition({3, 4, -10});
    lead.fieldOfView = 20;
    auto& object = scene_->CreateObject("Photo");
    // The object is inactive while its components are added, so the follower is first enabled by
    // SetActive(true), when the camera is already there. No Step is called: enabling alone must
    // place it.
    object.SetActive(false);
    auto& photo = object.AddComponent<Engine::Camera>();
    object.AddComponent<Engine::CameraFollower>();
    object.SetActive(true);
    EXPECT_EQ(object.GetTransform().Position(), Engine::Vector3(3, 4, -10));
    EXPECT_FLOAT_EQ(photo.fieldOfView, 20);
}

TEST_F(Drawing, ARendererChangesItsOwnCopyOfASharedMaterial) {
    Engine::Material shared;
    shared.SetFloat("wind", 0.5f);
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    auto& renderer = AddSprite("Red", *sprite);
    renderer.sharedMaterial = &shared;
    // Asking for the material to change it gives this renderer a copy of its own, and from then on
    // SharedMaterial returns that copy. The original, which other renderers may use, keeps 0.5.
    renderer.GetMaterial().SetFloat("wind", 2);
    EXPECT_FLOAT_EQ(shared.GetFloat("wind"), 0.5f);
    EXPECT_FLOAT_EQ(renderer.SharedMaterial()->GetFloat("wind"), 2);
}

TEST_F(Drawing, ARendererWithALightmapIndexIsLitByThatMap) {
    // Two light maps side by side in one picture: green on the left, mid grey on the right.
    auto maps = Engine::Texture2D::FromBytes(
        "art/lightmap.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"><rect width="32" height="32" fill="#00ff00"/>)"
        R"(<rect x="32" width="32" height="32" fill="#808080"/></svg>)");
    // Entry 0 exists but holds no map, and entry 1 holds the picture. Together with -1 and 7 in
    // the cases, this covers no index, an empty entry, a real one and one past the end of the
    // list.
    Engine::GraphicsContext::Current().lightmaps = {{nullptr, nullptr}, {maps.get(), nullptr}};
    auto& object = scene_->CreateObject("Ground");
    Engine::Mesh& mesh = object.AddComponent<Engine::MeshFilter>().GetMesh();
    mesh.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    mesh.uv2 = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    mesh.MarkChanged();
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    const Engine::Vector4 white{1, 1, 1, 1};
    const Engine::Vector4 grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        int index;
        Engine::Vector4 scaleOffset;
        Engine::Vector4 left, right;  // at a quarter and three quarters across
    };
    // The first two numbers scale the second set of texture coordinates and the last two shift
    // them. With 0.5 and 0.5 across, the points at 0.25 and 0.75 read 0.625 and 0.875, both in the
    // grey half.
    const Case cases[] = {
        {-1, {1, 1, 0, 0}, white, white},
        {0, {1, 1, 0, 0}, white, white},  // an index with no map is unlit
        {1, {1, 1, 0, 0}, Testing::green, grey},
        {1, {0.5f, 1, 0.5f, 0}, grey, grey},  // the right half of the picture across the whole mesh
        {7, {1, 1, 0, 0}, white, white},
    };
    for (const Case& each : cases) {
        renderer.lightmapIndex = each.index;
        renderer.lightmapScaleOffset = each.scaleOffset;
        Engine::Image image = Draw();
        // The tolerance allows for #808080 being 128 / 255, about 0.502, rather than exactly one
        // half.
        EXPECT_TRUE(Testing::Near(PixelAt(image, 16, 32), each.left, 0.02f)) << each.index;
        EXPECT_TRUE(Testing::Near(PixelAt(image, 48, 32), each.right, 0.02f)) << each.index;
    }
}

TEST_F(Drawing, ABlitCopiesATexturePlainlyOrThroughAMaterial) {
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    AddSprite("Red", *sprite);
    // Drawn for its effect on target_, which is the source of both copies; the returned image is
    // not needed.
    Draw();
    // Turns red into green, but only if both inputs arrive: red (1, 0, 0) becomes (1 * keep, 1,
    // 0), so with keep at 0 the result is green. An unbound source would give black.
    auto swap = Engine::Shader::FromBytes("shaders/swap.glsl", R"(
--- vertex
in vec3 position;
in vec2 uv0;
out vec2 uv;
void main() { uv = uv0; gl_Position = vec4(position.xy, 0.0, 1.0); }
--- fragment
uniform sampler2D sourceTexture;
uniform float keep;
in vec2 uv;
out vec4 fragment;
void main() { vec4 c = texture(sourceTexture, uv); fragment = vec4(c.r * keep, c.r, c.b, 1.0); }
)");
    Engine::Material material;
    material.shader = swap.get();
    material.SetFloat("keep", 0);
    Engine::RenderTexture plain;
    plain.width = plain.height = 64;
    Engine::RenderTexture swapped;
    swapped.width = swapped.height = 64;
    Engine::RenderTexture::Blit(target_, plain);
    Engine::RenderTexture::Blit(target_, swapped, &material);
    EXPECT_TRUE(Testing::Near(PixelAt(plain.ReadPixels(true), 32, 32), Testing::red));
    EXPECT_TRUE(Testing::Near(PixelAt(swapped.ReadPixels(true), 32, 32), Testing::green));
    // A texture cannot be read and written in the same pass, so using one as both source and
    // destination is refused.
    EXPECT_THROW(Engine::RenderTexture::Blit(plain, plain), std::invalid_argument);
}

TEST_F(Drawing, ATextureThatFollowsTheScreenTakesItsSizeAndShape) {
    Engine::ScreenState& screen = Engine::Screen::State();
    // The screen state outlives this test, so its size is kept here and put back after the loop.
    const Engine::Vector2Int before = screen.size;
    target_.followScreen = true;
    for (Engine::Vector2Int size : {Engine::Vector2Int(48, 24), Engine::Vector2Int(24, 48)}) {
        screen.size = size;
        Engine::Image picture = Draw();
        EXPECT_EQ(Engine::Vector2Int(picture.width, picture.height), size);
        EXPECT_FLOAT_EQ(camera_->Aspect(), static_cast<float>(size.x) / static_cast<float>(size.y));
    }
    // Nothing is drawn between restoring the screen and letting go of it, so the texture never
    // takes the restored size and stays at the last one, 24 x 48.
    screen.size = before;
    // Let go of the screen, it keeps the size it last took.
    target_.followScreen = false;
    EXPECT_EQ(Draw().width, 24);
}

// Combines three parts of three vertices each, so part n starts at vertex 3 * n and its indices
// are shifted by as much. When at least one part has a list, the others are filled in to keep it
// as long as the vertices; a list that no part has stays empty.
TEST(MeshCombine, PartsArePlacedByTheirMatricesAndMissingListsGetDefaults) {
    Engine::Mesh triangle;
    triangle.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    triangle.triangles = {0, 1, 2};
    triangle.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    Engine::Mesh coloured;
    coloured.vertices = triangle.vertices;
    coloured.triangles = triangle.triangles;
    coloured.colors = {Engine::Color{1, 0, 0, 1}, Engine::Color{1, 0, 0, 1}, Engine::Color{1, 0, 0, 1}};

    // Moved 5 along x; turned half a turn about y, which turns the normal round too.
    const Engine::Matrix4 moved = glm::translate(Engine::Matrix4(1), Engine::Vector3(5, 0, 0));
    const Engine::Matrix4 turned =
        glm::rotate(Engine::Matrix4(1), glm::pi<float>(), Engine::Vector3(0, 1, 0));
    std::vector<Engine::CombineInstance> parts{{&triangle, moved}, {&coloured, turned}, {&triangle, turned}};
    Engine::Mesh combined;
    combined.CombineMeshes(parts);

    ASSERT_EQ(combined.vertices.size(), 9u);
    // The second vertex of the first part, moved from x 1 to 6. Vertex 4 is the same corner in the
    // turned part, where it lands at -1; the half turn is not exact in floats, hence the tolerance
    // there.
    EXPECT_EQ(combined.vertices[1], Engine::Vector3(6, 0, 0));
    EXPECT_NEAR(combined.vertices[4].x, -1, 1e-6f);
    EXPECT_EQ(combined.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(combined.normals.size(), 9u);
    EXPECT_EQ(combined.normals[3], Engine::Vector3(0, 0, 0));  // the coloured part had none
    // The third part's normal pointed to -1 along z, and the half turn makes it +1.
    EXPECT_NEAR(combined.normals[6].z, 1, 1e-6f);
    ASSERT_EQ(combined.colors.size(), 9u);
    // The plain triangle has no colours and gets white, which leaves a tinted texture as it is.
    EXPECT_EQ(combined.colors[0], Engine::Color::White);
    EXPECT_EQ(combined.colors[3], (Engine::Color{1, 0, 0, 1}));
    EXPECT_TRUE(combined.uv.empty());
    EXPECT_NEAR(combined.GetBounds().Min().x, -1, 1e-6f);
    EXPECT_NEAR(combined.GetBounds().Max().x, 6, 1e-6f);
}

// Drags an object from x -0.9 to 0 in ten steps of 0.1. Each step exceeds the minimum distance of
// 0.05 and so lays a point, and the ten steps take a third of a second, less than the half second
// a point lives.
TEST_F(Drawing, ATrailFollowsItsObjectAndFadesOut) {
    auto& comet = scene_->CreateObject("Comet");
    auto& trail = comet.AddComponent<Engine::TrailRenderer>();
    trail.time = 0.5f;
    trail.widthMultiplier = 0.2f;
    trail.minVertexDistance = 0.05f;
    trail.colorGradient = Engine::Gradient({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {});
    for (int step = 0; step < 10; ++step) {
        comet.GetTransform().SetPosition({-0.9f + 0.1f * static_cast<float>(step), 0, 0});
        Step();
    }
    ASSERT_EQ(trail.PositionCount(), 10);
    // Index 0 is the oldest point, where the object was at the first step.
    EXPECT_NEAR(trail.GetPosition(0).x, -0.9f, 1e-5);
    // The ribbon is red at the object and bluer towards its older end, and only as wide as asked.
    Engine::Image image = Draw();
    Engine::Vector4 head = PixelAt(image, 30, 32);
    Engine::Vector4 tail = PixelAt(image, 5, 32);
    EXPECT_GT(head.r, 0.8f);
    EXPECT_GT(tail.b, 0.4f);
    EXPECT_LT(tail.r, head.r);
    // The ribbon is 0.2 wide, so it reaches about 3 pixels either side of row 32; row 40 is clear
    // of it.
    EXPECT_TRUE(Testing::Near(PixelAt(image, 16, 40), Testing::black));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 48, 32), Testing::black));  // ahead of the object

    Engine::Mesh baked;
    trail.BakeMesh(baked, *camera_);
    // Two vertices at each of eleven places along the ribbon, one more than the ten points laid.
    // Between them are ten quads of two triangles, six indices each.
    EXPECT_EQ(baked.vertices.size(), 2u * 11);
    EXPECT_EQ(baked.triangles.size(), 6u * 10);
    EXPECT_NEAR(baked.GetBounds().Min().x, -0.9f, 1e-3);  // relative to the object, at x 0
    EXPECT_NEAR(baked.GetBounds().Size().y, 0.2f, 1e-3);

    // Switched off, it lays no more points; still, its points fade out and nothing is drawn.
    trail.emitting = false;
    comet.GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    // The jump to 0.5 is far beyond the minimum distance, so an eleventh point would show that the
    // trail had not stopped emitting.
    EXPECT_LE(trail.PositionCount(), 10);
    trail.emitting = true;
    // Twenty steps are two thirds of a second, longer than a point lives, so all the old points
    // expire. The one left is at the resting object, and a single point makes no ribbon.
    for (int step = 0; step < 20; ++step) Step();
    EXPECT_EQ(trail.PositionCount(), 1);
    EXPECT_TRUE(Testing::Near(PixelAt(Draw(), 20, 32), Testing::black));
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
}

TEST_F(Drawing, TextInTheWorldIsDrawnAnchoredOnItsObject) {
    auto& sign = scene_->CreateObject("Sign").AddComponent<Engine::TextMesh>();
    sign.text = "HH";
    sign.fontSize = 0.8f;  // about 26 pixels an em in this view
    sign.color = {1, 0, 0, 1};
    // The box around the red pixels: left, bottom, right, top.
    auto ink = [&]() {
        Engine::Image image = Draw();
        // Low starts above any pixel and high below any, so the first red pixel replaces both.
        // With no ink at all they keep these values, and the returned z, the right edge, is -1;
        // the checks for an empty picture rely on that.
        Engine::Vector2 low{64, 64};
        Engine::Vector2 high{-1, -1};
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Passes over the faint pixels at the edges of the letters, so the box follows
                // their solid parts.
                if (PixelAt(image, x, y).r <= 0.5f) continue;
                Engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
                low = glm::min(low, at);
                high = glm::max(high, at);
            }
        }
        return Engine::Vector4(low, high);
    };
    sign.anchor = Engine::TextAnchor::MiddleCenter;
    Engine::Vector4 centred = ink();
    ASSERT_GE(centred.z, centred.x) << "nothing was drawn";
    EXPECT_NEAR((centred.x + centred.z) / 2, 32, 3);
    EXPECT_NEAR((centred.y + centred.w) / 2, 32, 4);
    EXPECT_GT(centred.z - centred.x, centred.w - centred.y);  // two letters side by side
    sign.anchor = Engine::TextAnchor::LowerLeft;
    // With this anchor the text extends up and right from the object at pixel 32; one pixel is
    // allowed for rounding.
    Engine::Vector4 corner = ink();
    EXPECT_GE(corner.x, 31);
    EXPECT_GE(corner.y, 31);
    sign.anchor = Engine::TextAnchor::UpperRight;
    sign.GetTransform().SetPosition({0.5f, 0.5f, 0});
    Engine::Vector4 moved = ink();
    // The object is now at 0.5, which is pixel 32 + 16 = 48, and the text must lie to its left and
    // below.
    EXPECT_LE(moved.z, 48);
    EXPECT_LE(moved.w, 48);
    Engine::Bounds bounds = sign.GetBounds();
    EXPECT_NEAR(bounds.Max().x, 0.5f, 1e-4);
    EXPECT_NEAR(bounds.Max().y, 0.5f, 1e-4);
    EXPECT_GT(bounds.Size().x, 0.8f);
    sign.text.clear();
    EXPECT_LT(ink().z, 0);
}

TEST_F(Drawing, QualityLevelsDrawTheArtAtTheirShareOfTheResolution) {
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    Engine::QualitySettings& quality = Engine::QualitySettings::Current();
    const int highest = static_cast<int>(Engine::QualitySettings::Levels().size()) - 1;
    EXPECT_EQ(quality.GetQualityLevel(), highest) << "a run starts at the best";
    // The texture is asked for again after each change of level rather than kept, because a change
    // has it made again at another size.
    const int full = sprite->GpuTexture()->Size().x;
    quality.SetQualityLevel(0);
    EXPECT_EQ(sprite->GpuTexture()->Size().x, full / 2);
    // Levels run from 0 to highest. A level outside that range throws and leaves the current one
    // in place, which the check after these confirms.
    EXPECT_THROW(quality.SetQualityLevel(highest + 1), std::out_of_range);
    EXPECT_THROW(quality.SetQualityLevel(-1), std::out_of_range);
    EXPECT_EQ(quality.GetQualityLevel(), 0);
    // The settings are shared, so the highest level is put back as well as checked.
    quality.SetQualityLevel(highest);
    EXPECT_EQ(sprite->GpuTexture()->Size().x, full);
}

TEST_F(Drawing, AScreenshotIsTheFrameDrawnAgainAtItsSizeMultiple) {
    Testing::TemporaryFolder folder;
    auto sprite = Engine::Sprite::FromBytes("art/red.svg", SquareSvg("#ff0000"));
    AddSprite("Red", *sprite);  // the middle half of the screen
    // With no texture to draw into, the camera draws to the screen, which is what a screenshot
    // captures.
    camera_->targetTexture = nullptr;
    Engine::Screen::State().size = {16, 16};
    Engine::RenderSystem& system = Engine::RenderSystem::Current();
    system.drawEveryFrame = false;
    // This only records the request. The file is written by the next OnDraw, which draws at 16 * 2
    // = 32 pixels a side and leaves the screen's own size unchanged.
    system.CaptureScreenshot(folder / "shot.png", 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png")) << "saved once the frame is drawn";
    system.OnDraw();
    Engine::FileResult file = Engine::ReadFile(folder / "shot.png");
    std::optional<Engine::Image> shot = Engine::DecodePicture(
        {reinterpret_cast<const std::uint8_t*>(file.contents.data()), file.contents.size()}, "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 32);
    EXPECT_EQ(shot->height, 32);
    EXPECT_TRUE(Testing::Near(shot->Pixel(16, 16), Testing::red));
    EXPECT_TRUE(Testing::Near(shot->Pixel(2, 2), Testing::black));
    EXPECT_EQ(Engine::Screen::State().size, Engine::Vector2Int(16, 16));

    // Without a device the request is answered with a logged error and no file. The context is
    // shared, so the device is put back once this has been checked.
    Engine::GraphicsContext::Current().device = nullptr;
    system.CaptureScreenshot(folder / "none.png");
    system.OnDraw();
    EXPECT_FALSE(std::filesystem::exists(folder / "none.png"));
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "there is no screen to capture"));
    Engine::GraphicsContext::Current().device = &Device();
}

/// Writes one label in one colour across the top half of the screen.
struct LabelPainter : Engine::IGuiPainter {
    explicit LabelPainter(Engine::Color color) { style.textColor = color; }
    virtual ~LabelPainter() = default;
    // The rectangle is in pixels with y counted down from the top of the screen, so it covers the
    // upper 32 rows. Each painter writes the same text in the same place, so one label can hide
    // the other.
    void OnGui(Engine::ImmediateGui& gui) override { gui.Label({0, 0, 64, 32}, "WWW", style); }
    Engine::GuiStyle style{20};
};

TEST_F(Drawing, LabelsAreDrawnFromTheTopLeftAndLowerDepthsCoverHigherOnes) {
    camera_->targetTexture = nullptr;
    Engine::Screen::State().size = {64, 64};
    LabelPainter red(Engine::Color{1, 0, 0, 1});
    LabelPainter white(Engine::Color::White);
    Engine::ImmediateGui& gui = Engine::ImmediateGui::Current();
    gui.Add(red, 0);
    gui.Add(white, 2);
    Engine::RenderTarget target(Device(), {64, 64});
    Engine::RenderSystem::Current().DrawFrame(&target);
    Engine::Image image = target.ReadPixels();
    // Sums of channel values over many pixels. Both labels add to the red sum but only the white
    // one adds green, so with white on top the two sums would be equal. A little green may still
    // show through the soft edges of the red letters, which is why it is compared with half and
    // not with zero.
    float redInk = 0, greenInk = 0, lowerInk = 0;
    // Unlike in Draw, row 0 of this image is the top one, so y < 32 is the label's half.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            Engine::Vector4 pixel = image.Pixel(x, y);
            (y < 32 ? redInk : lowerInk) += pixel.r;
            greenInk += pixel.g;
        }
    EXPECT_GT(redInk, 20) << "the label was drawn";
    EXPECT_EQ(lowerInk, 0) << "inside its rectangle, counted from the top";
    EXPECT_LT(greenInk, redInk / 2) << "the white label lies under the red one";

    // The GUI is shared and keeps hold of its painters, while these two live on this test's stack,
    // so they must be taken out before it returns. The next frame shows that they are gone.
    gui.Remove(red);
    gui.Remove(white);
    Engine::RenderSystem::Current().DrawFrame(&target);
    image = target.ReadPixels();
    EXPECT_TRUE(Testing::Near(image.Pixel(8, 16), Testing::black));
}

TEST_F(Drawing, ASkinnedMeshFollowsItsBonesByTheirWeights) {
    // A unit square: its lower edge held by the lower bone, its upper edge by the upper one.
    Engine::Mesh square;
    square.vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    square.triangles = {0, 1, 2, 0, 2, 3};
    Engine::BoneWeight lower{.boneIndex0 = 0, .weight0 = 1};
    Engine::BoneWeight upper{.boneIndex0 = 1, .weight0 = 1};
    square.boneWeights = {lower, lower, upper, upper};
    // Each bind pose is where its bone stands at rest, relative to the mesh. The bones are first
    // placed exactly there, so the square is drawn unchanged at the start.
    square.bindposes = {{.position = {0, -0.5f, 0}}, {.position = {0, 0.5f, 0}}};
    auto& object = scene_->CreateObject("Skinned");
    auto& renderer = object.AddComponent<Engine::SkinnedMeshRenderer>();
    renderer.sharedMesh = &square;
    Engine::SceneObject& low = object.CreateChild("Low");
    low.GetTransform().SetLocalPosition({0, -0.5f, 0});
    Engine::SceneObject& high = object.CreateChild("High");
    high.GetTransform().SetLocalPosition({0, 0.5f, 0});
    renderer.bones = {&low.GetTransform(), &high.GetTransform()};
    Engine::Image image = Draw();
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 40), Engine::Vector4(1)));
    // Row 56 is at a height of about 0.75, above the square's top edge at 0.5; once the upper bone
    // has risen, the same pixel must be covered.
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 56), Testing::black));

    high.GetTransform().SetLocalPosition({0, 1, 0});  // half a unit up: the square stretches
    Step();
    image = Draw();
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 56), Engine::Vector4(1)));
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 20), Engine::Vector4(1)));
    // Row 10 is about -0.67, below the lower edge at -0.5, which the lower bone has kept where it
    // was.
    EXPECT_TRUE(Testing::Near(PixelAt(image, 32, 10), Testing::black));
    EXPECT_NEAR(renderer.GetBounds().Max().y, 1, 1e-5);

    object.GetTransform().SetPosition({0.25f, 0, 0});  // bones and renderer move together
    Step();
    EXPECT_NEAR(renderer.GetBounds().Max().y, 1, 1e-5);
    // Moving the parent by 0.25 takes the left edge from -0.5 to -0.25. The bones are its
    // children, so adding the move once through them and again through the renderer would give 0.
    EXPECT_NEAR(renderer.GetBounds().Min().x, -0.25f, 1e-5);

    struct Case {
        const char* what;
        Engine::BoneWeight top;
        float topEdge;
    };
    // The upper bone is half a unit above its rest, so a vertex it holds alone goes from 0.5 to 1,
    // and one it shares evenly goes to 0.5 + 0.5 * 0.5 = 0.75. Weights of 1 and 1 are divided by
    // their sum and give the same. With no usable bone or no weight, the vertex stays at 0.5.
    const Case cases[] = {
        {"shared evenly", {.boneIndex0 = 0, .boneIndex1 = 1, .weight0 = 0.5f, .weight1 = 0.5f}, 0.75f},
        {"weights are taken in proportion",
         {.boneIndex0 = 0, .boneIndex1 = 1, .weight0 = 1, .weight1 = 1},
         0.75f},
        {"a bone that is not there", {.boneIndex0 = 5, .weight0 = 1}, 0.5f},
        {"no weight at all", {}, 0.5f},
    };
    for (const Case& c : cases) {
        // The weights are changed in place without MarkChanged, and the next Step already uses
        // them.
        square.boneWeights = {lower, lower, c.top, c.top};
        Step();
        EXPECT_NEAR(renderer.GetBounds().Max().y, c.topEdge, 1e-5) << c.what;
    }
    renderer.bones[1] = nullptr;
    square.boneWeights = {lower, lower, upper, upper};
    Step();
    EXPECT_NEAR(renderer.GetBounds().Max().y, 0.5f, 1e-5) << "a missing bone leaves its vertices at rest";
}

}  // namespace
