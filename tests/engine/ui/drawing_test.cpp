/*
 * Draws interface elements into an image and checks single pixels, or checks the layout and mesh
 * behind them. Elements are placed in canvas units measured from the centre with y pointing up,
 * and the fixture maps such a point to a pixel, so the same probes work at several screen sizes.
 * Sprites are made from small SVG texts in plain colours, which makes a probe a matter of red,
 * green or black. Tests that change an element draw again before they look at the result.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

#include "support/allocation_counter.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/render/font_face.h"
#include "engine/render/text_layout.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace {

using Engine::Vector2;
using Testing::Near;

class InterfaceDrawing : public Testing::UiTest {
protected:
    // Puts an image on the shared canvas. The sprite may be null and set later; the image gets a
    // plain pointer, so the caller keeps the sprite alive while drawing.
    Engine::UiImage& AddImage(Vector2 centre, Vector2 size, Engine::Sprite* sprite) {
        auto& image =
            Element(*canvas_, "Image", centre, size).GetSceneObject().AddComponent<Engine::UiImage>();
        image.sprite = sprite;
        return image;
    }
    bool IsRed(const Engine::Image& image, Vector2 units) {
        return Near(PixelAt(image, units), Testing::red, 0.05f);
    }
    bool IsBlack(const Engine::Image& image, Vector2 units) {
        return Near(PixelAt(image, units), Testing::black, 0.05f);
    }

    // Owned by the fixture because the images refer to it by pointer.
    std::unique_ptr<Engine::Sprite> red_ =
        Engine::Sprite::FromBytes("art/red.svg", Testing::SquareSvg("#ff0000"));
};

TEST_F(InterfaceDrawing, ImagesDrawWhereTheirRectanglesSayAtEveryScreenSize) {
    AddImage({100, 200}, {300, 400}, red_.get());  // x -50..250, y 0..400 units from the centre
    // Covers x -500 to -100 and y -600 to -400, which the border probes below rely on.
    auto& sliced = AddImage({-300, -500}, {400, 200}, nullptr);
    auto frame = Engine::Sprite::FromBytes(
        "art/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="100" fill="#ff0000"/><rect x="20" y="20" width="60" height="60" fill="#00ff00"/></svg>)");
    frame->border = {20, 20, 20, 20};
    sliced.sprite = frame.get();
    sliced.type = Engine::ImageType::Sliced;
    // Covers x 200 to 400 and y -600 to -400, with its centre at (300, -500).
    auto& filled = AddImage({300, -500}, {200, 200}, red_.get());
    filled.type = Engine::ImageType::Filled;
    filled.fillMethod = Engine::FillMethod::Radial360;
    filled.fillOrigin = 2;  // from the top, clockwise: a quarter is the top-right quadrant
    filled.fillAmount = 0.25f;

    // Both sizes have the same proportions, so a position in canvas units falls on the same part
    // of the picture in each.
    for (Engine::Vector2Int screen : {Engine::Vector2Int{540, 960}, Engine::Vector2Int{1080, 1920}}) {
        SCOPED_TRACE(screen.x);
        SetScreen(screen);
        Engine::Image image = Draw();
        // The probes lie 10 units inside or outside an edge: -40 is inside the left edge at -50,
        // and -60 is outside it.
        EXPECT_TRUE(IsRed(image, {-40, 10}));
        EXPECT_TRUE(IsRed(image, {240, 390}));
        EXPECT_TRUE(IsBlack(image, {-60, 200}));
        EXPECT_TRUE(IsBlack(image, {100, 410}));
        // The sliced panel keeps its 20-unit border at 400 x 200 and stretches its middle.
        EXPECT_TRUE(IsRed(image, {-490, -500}));
        EXPECT_TRUE(IsRed(image, {-300, -590}));
        // At x = -470 the probe is 30 units in from the left edge, past the 20-unit border. Were
        // the border stretched with the picture, four times in width, it would be 80 units wide
        // and this point red.
        EXPECT_TRUE(Near(PixelAt(image, {-470, -500}), Testing::green, 0.05f));
        EXPECT_TRUE(Near(PixelAt(image, {-300, -570}), Testing::green, 0.05f));
        EXPECT_TRUE(IsBlack(image, {-510, -500}));
        // The pie fills only the top-right quarter.
        EXPECT_TRUE(IsRed(image, {350, -450}));
        EXPECT_TRUE(IsBlack(image, {250, -450}));
        EXPECT_TRUE(IsBlack(image, {350, -550}));
    }
    filled.fillMethod = Engine::FillMethod::Horizontal;
    filled.fillOrigin = 1;  // from the right
    filled.fillAmount = 0.5f;
    Engine::Image image = Draw();
    // Half of the width from the right is x 300 to 400, so 350 is filled and 250 is not.
    EXPECT_TRUE(IsRed(image, {350, -500}));
    EXPECT_TRUE(IsBlack(image, {250, -500}));
}

// What a camera drew shows upright on a raw image, as a picture file does: red on top of green.
TEST_F(InterfaceDrawing, ARawImageShowsPicturesAndCameraDrawingsUpright) {
    auto halves = Engine::Sprite::FromBytes(
        "art/halves.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<rect width="100" height="50" fill="#ff0000"/><rect y="50" width="100" height="50" fill="#00ff00"/></svg>)");
    scene_->CreateObject("Halves").AddComponent<Engine::SpriteRenderer>().sprite = halves.get();
    Engine::RenderTexture drawn;
    drawn.width = 64;
    drawn.height = 64;
    auto& cameraObject = scene_->CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = 0.5f;
    camera.targetTexture = &drawn;
    camera.Render();
    // Switched off after its one explicit drawing, so that it takes no part in the interface
    // drawing below.
    camera.SetEnabled(false);
    auto place = [&](float x, Engine::Texture2D& texture) {
        Element(*canvas_, "Raw", {x, 0}, {200, 200})
            .GetSceneObject()
            .AddComponent<Engine::RawImage>()
            .texture = &texture;
    };
    // The sprite's picture and the camera's drawing of that same sprite stand side by side, so one
    // set of probes serves both.
    place(-200, *halves);
    place(200, drawn);
    Engine::Image image = Draw();
    for (float x : {-200.0f, 200.0f}) {
        SCOPED_TRACE(x);
        // The raw images reach from -100 to 100 in height, so 60 lies in the upper half and -60 in
        // the lower.
        EXPECT_TRUE(IsRed(image, {x, 60}));
        EXPECT_TRUE(Near(PixelAt(image, {x, -60}), Testing::green, 0.05f));
    }
}

TEST_F(InterfaceDrawing, AMaskClipsItsChildrenAndAGroupFadesThem) {
    Engine::RectTransform& window = Element(*canvas_, "Window", {0, 0}, {200, 200});
    window.GetSceneObject().AddComponent<Engine::RectMask2D>();
    // At 600 units the child reaches 300 from the centre, far past the window's 100, so what is
    // black beyond 100 was clipped.
    auto& inside = Element(window.GetSceneObject(), "Inside", {0, 0}, {600, 600})
                       .GetSceneObject()
                       .AddComponent<Engine::UiImage>();
    inside.sprite = red_.get();
    Engine::Image image = Draw();
    EXPECT_TRUE(IsRed(image, {90, 90}));
    EXPECT_TRUE(IsBlack(image, {110, 0}));
    EXPECT_TRUE(IsBlack(image, {0, -120}));

    auto& group = window.GetSceneObject().AddComponent<Engine::CanvasGroup>();
    group.alpha = 0.5f;
    // Half-transparent red over the black background leaves a red of 0.5.
    EXPECT_TRUE(Near(PixelAt(Draw(), {0, 0}), {0.5f, 0, 0, 1}, 0.05f));
}

TEST_F(InterfaceDrawing, TextWrapsAndFitsInsideItsRectangle) {
    Engine::RectTransform& box = Element(*canvas_, "Box", {0, 0}, {400, 300});
    auto& text = box.GetSceneObject().AddComponent<Engine::Text>();
    text.text = "A calm tree grows from a seed while the animals come by";
    text.fontSize = 48;
    Engine::Image image = Draw();
    const Engine::TextLayout& layout = text.Layout();
    EXPECT_GT(layout.lineCount, 2);
    // Half a unit of slack for rounding in the measured width.
    EXPECT_LE(layout.extent.x, 400.5f);
    // Ink only inside the rectangle, and some of it there.
    int inside = 0;
    // Takes every second pixel in both directions, which is dense enough to meet strokes of this
    // size.
    for (int y = 0; y < image.height; y += 2)
        for (int x = 0; x < image.width; x += 2) {
            // Turns a pixel into canvas units: the row is flipped because image rows count from
            // the top, the centre (270, 480) is taken off, and a pixel is 2 units wide. Column 370
            // gives (370 - 270) x 2 = 200, the right edge of the box.
            Vector2 units = (Vector2(static_cast<float>(x), static_cast<float>(image.height - 1 - y)) -
                             Vector2(270, 480)) *
                            2.0f;
            bool lit = image.Pixel(x, y).r > 0.2f;
            // The box reaches 200 by 150 units from the centre; the extra 2 units allow for one
            // pixel of smoothed edge.
            bool within = std::abs(units.x) <= 202 && std::abs(units.y) <= 152;
            if (lit && !within) ADD_FAILURE() << "ink outside the box at " << units.x << ", " << units.y;
            inside += lit && within;
        }
    // Without this the loop would also pass on an empty picture.
    EXPECT_GT(inside, 100);

    text.bestFit = true;
    text.minSize = 10;
    text.maxSize = 200;
    Draw();
    EXPECT_TRUE(text.Layout().fits);
    // The chosen size has to lie inside the range: at the upper limit the text could not have been
    // shrunk, and a very small size would mean the box was hardly used.
    EXPECT_LT(text.Layout().size, 200);
    EXPECT_GT(text.Layout().size, 30);
}

// At a canvas scale that is not a whole number (two thirds of a pixel to a unit here, as a
// landscape window gives), each glyph still starts on a whole screen pixel and covers as many
// pixels as the face drew it with, so that text is as sharp as at any other size.
TEST_F(InterfaceDrawing, TextLandsOnWholeScreenPixelsAtTheFacesOwnSize) {
    SetScreen({720, 1280});
    // The odd offsets put the rectangle itself off the pixel grid, so whole-pixel corners must
    // come from the text's own placing.
    auto& text =
        Element(*canvas_, "Label", {0.3f, 10.7f}, {900, 200}).GetSceneObject().AddComponent<Engine::Text>();
    text.text = "Garden goals";
    text.fontSize = 46;
    text.alignment = Engine::TextAnchor::MiddleCenter;
    Draw();
    const float scale = canvas_->GetComponent<Engine::Canvas>()->ScaleFactor();
    // Guards the premise of the test: at a whole-number scale the checks below would prove little.
    // Two thirds is a third away from 1.
    ASSERT_GT(std::abs(scale - std::round(scale)), 0.1f);
    Engine::UiMesh mesh;
    text.PopulateMesh(mesh, Engine::Color::White, scale);
    // Four corners for each glyph of the layout. The count is compared with the glyphs and not
    // with the length of the string.
    ASSERT_EQ(mesh.vertices.size(), 4 * text.Layout().glyphs.size());
    const Engine::Matrix4& toScreen = text.GetTransform().LocalToWorldMatrix();
    for (const Engine::QuadVertex& vertex : mesh.vertices) {
        // Takes each corner through the element's own transform, so the check is made in screen
        // pixels and not in local units.
        const Engine::Vector4 at = toScreen * Engine::Vector4(vertex.position, 1);
        EXPECT_NEAR(at.x, std::round(at.x), 1e-3f);
        EXPECT_NEAR(at.y, std::round(at.y), 1e-3f);
    }
    Engine::FontFace* face = Engine::GraphicsContext::Current().Font(false, 46 * scale, true);
    ASSERT_NE(face, nullptr);
    // 46 units at two thirds are 30.67 pixels, so the face is drawn at 31.
    EXPECT_EQ(face->PixelSize(), static_cast<int>(std::lround(46 * scale)));
    // Corners 0 and 2 are opposite ones of the first quad, the "G". Their distance times the scale
    // is its size in pixels, which must equal the size the face drew it with.
    const Engine::Vector2 drawn = (mesh.vertices[2].position - mesh.vertices[0].position) * scale;
    EXPECT_NEAR(drawn.x, face->GetGlyph(U'G').size.x, 1e-3f);
    EXPECT_NEAR(drawn.y, face->GetGlyph(U'G').size.y, 1e-3f);
}

TEST_F(InterfaceDrawing, AnUnchangedInterfaceIsDrawnWithoutAllocating) {
    // A second canvas with a higher order, so that painting has more than one canvas to put in
    // sequence.
    MakeCanvas("Above").GetComponent<Engine::Canvas>()->sortingOrder = 1;
    auto& text = Element(*canvas_, "Label", {0, 0}, {600, 200}).GetSceneObject().AddComponent<Engine::Text>();
    text.text = "A calm tree grows from a seed while the animals come by";
    AddImage({0, 300}, {100, 100}, red_.get());
    Draw();  // the first drawing sizes what drawing keeps
    Engine::CanvasSystem& canvases = Engine::CanvasSystem::Current();
    // One more paint before counting, so that anything this direct call sets up on first use is
    // left out of the comparison.
    canvases.Paint(Device());
    const std::uint64_t before = Testing::Allocations();
    canvases.Paint(Device());
    EXPECT_EQ(Testing::Allocations(), before);
    // Confirms that there was laid-out text to paint, so the equal counts are not those of an
    // empty interface.
    EXPECT_GT(text.Layout().lineCount, 0);
}

TEST_F(InterfaceDrawing, LabelsColourTheirMarkupAndDrawNulAsNothing) {
    auto& label =
        Element(*canvas_, "Label", {0, 0}, {800, 200}).GetSceneObject().AddComponent<Engine::TextLabel>();
    label.fontSize = 120;
    label.alignment = Engine::TextAnchor::MiddleCenter;
    label.color = {1, 0, 0, 1};  // a colour tag takes its place
    // The length is given because the text holds a NUL, at which a plain C string would end. It
    // adds up as 15 + 2 + 8 for the coloured part, 1 for the NUL and 3 + 1 + 4 for the bold part,
    // 34 in all.
    label.text = std::string("<color=#00FF00>Hi</color>\0<b>!</b>", 34);
    Engine::Image image = Draw();
    EXPECT_EQ(label.Layout().glyphs.size(), 3u);  // H, i and !; the NUL and the tags draw nothing
    int green = 0;
    int red = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            Engine::Vector4 pixel = image.Pixel(x, y);
            // Green can come only from the tagged "Hi" and red only from the "!", which keeps the
            // label's own colour. The second threshold on each line leaves out mixed pixels.
            green += pixel.g > 0.5f && pixel.r < 0.1f;
            red += pixel.r > 0.5f && pixel.g < 0.1f;
        }
    EXPECT_GT(green, 50);
    EXPECT_GT(red, 10);
}

}  // namespace
