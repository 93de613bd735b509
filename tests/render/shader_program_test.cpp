/*
 * Checks how property names are hashed, how uniforms are reflected, how faulty sources are
 * reported and what the named vertex stages supply. A source is one text in which `--- vertex` and
 * `--- fragment` lines start the stages, and text before the first marker belongs to both.
 * FromSource does not throw on the faulty sources here: it logs an error and returns a placeholder
 * that draws magenta, so tests check IsPlaceholder before trusting a program.
 */
#include <gtest/gtest.h>

#include "engine/render/draw_queue.h"
#include "engine/render/shader_program.h"
#include "render/render_fixture.h"
#include "support/log_capture.h"

namespace {

using Engine::PropertyId;
using Engine::ShaderProgram;
using Engine::UniformType;
using Engine::Log::Level;

TEST(PropertyId, IsThe32BitFnv1aOfTheName) {
    // Stored content relies on these values.
    EXPECT_EQ(PropertyId::Of("").value, 2166136261u);
    // FNV-1a xors each byte in and then multiplies, wrapping at 32 bits. Multiplying first would
    // be FNV-1 and give other values.
    EXPECT_EQ(PropertyId::Of("a").value, 0xe40c292cu);
    EXPECT_EQ(PropertyId::Of("foobar").value, 0xbf9cf968u);
}

class ShaderProgramTest : public Testing::RenderTest {};

// Every uniform feeds an output, because a GLSL compiler may drop unused ones from the active
// list. `viewProjection` is declared in the shared text, and so in both stages, but must be listed
// once.
TEST_F(ShaderProgramTest, ReflectsUniformsAsNamedProperties) {
    constexpr std::string_view source = R"(// shared by both stages
uniform mat4 viewProjection;
--- vertex
uniform mat4 modelMatrix;
uniform vec2 wind;
in vec3 position;
void main() { gl_Position = viewProjection * modelMatrix * vec4(position.xy + wind, position.z, 1.0); }
--- fragment
uniform sampler2D mainTexture;
uniform sampler2D mask;
uniform vec4 tint;
uniform vec3 glow;
uniform float alpha;
out vec4 fragment;
void main() { fragment = texture(mainTexture, vec2(0.5)) * texture(mask, vec2(0.5)) * tint + vec4(glow, alpha); }
)";
    ShaderProgram program = ShaderProgram::FromSource(Device(), source, "reflect.glsl");
    ASSERT_FALSE(program.IsPlaceholder());
    struct Expected {
        const char* name;
        UniformType type;
    };
    const Expected expected[] = {{"viewProjection", UniformType::Mat4}, {"modelMatrix", UniformType::Mat4},
                                 {"wind", UniformType::Vec2},           {"mainTexture", UniformType::Sampler},
                                 {"mask", UniformType::Sampler},        {"tint", UniformType::Vec4},
                                 {"glow", UniformType::Vec3},           {"alpha", UniformType::Float}};
    // The equal count, together with finding each name below, shows that there are no extra
    // entries.
    EXPECT_EQ(program.Uniforms().size(), std::size(expected));
    for (const Expected& e : expected) {
        const Engine::UniformInfo* uniform = program.FindUniform(PropertyId::Of(e.name));
        // Has to be fatal, as the pointer is used next. It also covers the unchecked lookups of
        // the two samplers after the loop.
        ASSERT_NE(uniform, nullptr) << e.name;
        EXPECT_EQ(uniform->name, e.name);
        EXPECT_EQ(uniform->type, e.type) << e.name;
    }
    int mainUnit = program.FindUniform(PropertyId::Of("mainTexture"))->textureUnit;
    int maskUnit = program.FindUniform(PropertyId::Of("mask"))->textureUnit;
    // Two samplers on one unit would read the same texture.
    EXPECT_NE(mainUnit, maskUnit);
    EXPECT_GE(std::min(mainUnit, maskUnit), 0);
}

TEST_F(ShaderProgramTest, ABrokenProgramNamesFileAndLineAndDrawsMagenta) {
    struct Case {
        const char* what;
        std::string_view source;
        const char* message;
    };
    const Case cases[] = {
        {"a fragment error on file line 9",
         "// line 1\n"
         "uniform mat4 viewProjection;\n"
         "--- vertex\n"
         "uniform mat4 modelMatrix;\n"
         "in vec3 position;\n"
         "void main() { gl_Position = viewProjection * modelMatrix * vec4(position, 1.0); }\n"
         "--- fragment\n"
         "out vec4 fragment;\n"
         "void main() { fragment = vec4(undeclared, 1.0); }\n",
         "broken.glsl:9:"},
        {"a vertex error on file line 3",
         "--- vertex\n"
         "void main() {\n"
         "    gl_Position = 1.0;\n"
         "}\n"
         "--- fragment\n"
         "out vec4 fragment;\n"
         "void main() { fragment = vec4(1.0); }\n",
         "broken.glsl:3:"},
        {"a link error",
         "--- vertex\nvoid main() { gl_Position = vec4(0.0); }\n--- fragment\nin vec4 never;\n"
         "out vec4 fragment;\nvoid main() { fragment = never; }\n",
         "broken.glsl: link error"},
        {"no markers", "void main() {}\n", "broken.glsl:1: needs"},
        {"an unknown named stage on line 2",
         "// line 1\n--- vertex sprites\n--- fragment\nout vec4 fragment;\nvoid main() { fragment = "
         "vec4(1.0); }\n",
         "broken.glsl:2: there is no vertex stage called 'sprites'"},
        {"a named stage with text of its own",
         "--- vertex screen\nvoid main() {}\n--- fragment\nout vec4 fragment;\nvoid main() { fragment = "
         "vec4(1.0); }\n",
         "broken.glsl:1: a named vertex stage has no text of its own"},
        {"an error in the fragment stage after a named one, on file line 5",
         "// line 1\n--- vertex sprite\n--- fragment\nout vec4 fragment;\nvoid main() { fragment = "
         "undeclared; }\n",
         "broken.glsl:5:"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps an earlier message from satisfying a later check.
        Testing::LogCapture log;
        ShaderProgram program = ShaderProgram::FromSource(Device(), c.source, "broken.glsl");
        EXPECT_TRUE(program.IsPlaceholder()) << c.what;
        EXPECT_TRUE(log.Contains(Level::Error, c.message))
            << c.what << ": " << ::testing::PrintToString(log.Messages(Level::Error));

        Engine::DrawQueue queue;
        auto out = queue.AddQuads({.program = &program}, 1);
        // The vertices are white and the quad fills the target, so magenta at its middle can come
        // only from the placeholder.
        out[0] = {{0, 0, 0}, {0, 0}, 0xffffffffu};
        out[1] = {{4, 0, 0}, {0, 0}, 0xffffffffu};
        out[2] = {{4, 4, 0}, {0, 0}, 0xffffffffu};
        out[3] = {{0, 4, 0}, {0, 0}, 0xffffffffu};
        EXPECT_TRUE(Testing::Near(Testing::At(Render(queue, {4, 4}), 2, 2), {1, 0, 1, 1})) << c.what;
    }
}

// The named vertex stages are the built-in ones: a sprite's colour and picture coordinates, and
// a whole-target pass's coordinates, reach the fragment stage.
TEST_F(ShaderProgramTest, ANamedVertexStageIsTheBuiltInOne) {
    // `uv.x` runs from 0 to 1 across the quad, so `step(0.0, uv.x)` is 1 and leaves the colour
    // alone. It is there so that the fragment stage really uses `uv`.
    ShaderProgram sprite = ShaderProgram::FromSource(
        Device(),
        "--- vertex sprite\n--- fragment\nin vec4 vertexColor;\nin vec2 uv;\nout vec4 fragment;\n"
        "void main() { fragment = vec4(vertexColor.rgb, 1.0) * step(0.0, uv.x); }\n",
        "named.glsl");
    ASSERT_FALSE(sprite.IsPlaceholder());
    EXPECT_NE(sprite.FindUniform(PropertyId::Of("viewProjection")), nullptr);
    Engine::DrawQueue queue;
    auto out = queue.AddQuads({.program = &sprite}, 1);
    // The top byte is alpha. Red and blue are both zero, so the value is green whichever of the
    // two comes first.
    const std::uint32_t green = 0xff00ff00u;
    out[0] = {{0, 0, 0}, {0, 0}, green};
    out[1] = {{4, 0, 0}, {1, 0}, green};
    out[2] = {{4, 4, 0}, {1, 1}, green};
    out[3] = {{0, 4, 0}, {0, 1}, green};
    EXPECT_TRUE(Testing::Near(Testing::At(Render(queue, {4, 4}), 2, 2), {0, 1, 0, 1}));

    ShaderProgram screen =
        ShaderProgram::FromSource(Device(),
                                  "--- vertex screen\n--- fragment\nin vec2 uv;\nout vec4 fragment;\n"
                                  "void main() { fragment = vec4(uv, 0.0, 1.0); }\n",
                                  "screen.glsl");
    // Linking is the check that the stage supplies `uv`: a fragment input with no matching vertex
    // output would give a placeholder, as the link error case above does.
    EXPECT_FALSE(screen.IsPlaceholder());
    EXPECT_EQ(screen.FindUniform(PropertyId::Of("viewProjection")), nullptr) << "drawn in clip space";
}

}  // namespace
