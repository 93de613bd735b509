/*
 * Opens an SDL window with an OpenGL ES 3 context, builds the GL objects that drawing shares, and
 * turns queued commands into draw calls. Create fills one State, which the other methods read and
 * change: the current target, its viewport, the quad buffers and the built-in programs. Submit
 * uploads the queue's quad vertices, then walks its batches, and Copy draws one full-screen quad;
 * both go through ApplyState, which loads program, uniforms, textures, scissor and depth test
 * before a draw. GL state persists between calls, so each step either sets what it depends on or
 * relies on the defaults that Create leaves, such as blending being on.
 */
#include "engine/render/graphics_device.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "base/log.h"
#include "engine/render/draw_queue.h"
#include "engine/render/mesh_buffer.h"
#include "engine/render/property_table.h"
#include "engine/render/render_target.h"
#include "engine/render/shader_program.h"
#include "engine/render/texture.h"

namespace Engine {

namespace {

// This program brings no vertex code of its own: `sprite` follows the vertex marker, and the
// fragment stage needs that stage to supply `vertexColor` and `uv`.
constexpr std::string_view spriteSource = R"(
--- vertex sprite
--- fragment
uniform sampler2D mainTexture;
in vec4 vertexColor;
in vec2 uv;
out vec4 fragment;
void main() { fragment = texture(mainTexture, uv) * vertexColor; }
)";

// The sprite program, lit by a baked light map read through the second texture coordinates.
constexpr std::string_view lightmappedSource = R"(
--- vertex
uniform mat4 viewProjection;
uniform mat4 modelMatrix;
uniform vec4 lightmapScaleOffset;
in vec3 position;
in vec4 color;
in vec2 uv0;
in vec2 uv1;
out vec4 vertexColor;
out vec2 uv;
out vec2 lightmapUv;
void main() {
    vertexColor = color;
    uv = uv0;
    lightmapUv = uv1 * lightmapScaleOffset.xy + lightmapScaleOffset.zw;
    gl_Position = viewProjection * modelMatrix * vec4(position, 1.0);
}
--- fragment
uniform sampler2D mainTexture;
uniform sampler2D lightmap;
in vec4 vertexColor;
in vec2 uv;
in vec2 lightmapUv;
out vec4 fragment;
void main() {
    vec4 surface = texture(mainTexture, uv) * vertexColor;
    fragment = vec4(surface.rgb * texture(lightmap, lightmapUv).rgb, surface.a);
}
)";

// No vertex colour is multiplied in, so the source's colour and alpha come through unchanged.
// `sourceTexture` must keep this spelling, because ApplyState recognises the sampler by the id
// made from it.
constexpr std::string_view copySource = R"(
--- vertex screen
--- fragment
uniform sampler2D sourceTexture;
in vec2 uv;
out vec4 fragment;
void main() { fragment = texture(sourceTexture, uv); }
)";

// ApplyState fills uniforms with these ids from its own arguments before it considers the property
// tables.
constexpr PropertyId modelMatrixId = PropertyId::Of("modelMatrix");
constexpr PropertyId sourceTextureId = PropertyId::Of("sourceTexture");

// True from the moment Create has a usable context until the destructor ends; it is what makes a
// second Create fail.
bool deviceAlive = false;

// Gives the fallback both when no table has the property (null) and when the stored value has
// another type, so a float set for a Vec4 uniform reads as zeros rather than as reinterpreted
// bytes.
template <class T>
T ValueOr(const PropertyValue* value, T fallback) {
    if (!value) return fallback;
    const T* typed = std::get_if<T>(value);
    return typed ? *typed : fallback;
}

// Records the QuadVertex layout in the bound vertex array, reading from the bound array buffer, so
// both must be bound before the call. Locations 1 and 4 stay disabled and take the constant values
// set in Create.
void SetQuadAttributes() {
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(2);
    // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
}

}  // namespace

// All the device's mutable state, kept out of the header so that its users need neither SDL nor
// GL.
struct GraphicsDevice::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int samples = 1;
    int maxSamples = 1;
    // Not owned. Null means the window, and Forget clears it when the target goes away.
    RenderTarget* target = nullptr;
    PixelRect viewport;

    GLuint quadArray = 0;
    // Refilled by each Submit that has quads, whereas screenBuffer is written once in Create.
    GLuint quadBuffer = 0;
    GLuint quadIndices = 0;
    int quadIndexCapacity = 0;  // quads
    GLuint screenArray = 0;
    GLuint screenBuffer = 0;
    std::vector<std::uint32_t> indexStaging;
    long long drawCalls = 0;

    // Optional because creating these needs a finished device, and because the destructor has to
    // empty them while the context still exists.
    std::optional<ShaderProgram> sprite;
    std::optional<ShaderProgram> lightmapped;
    std::optional<ShaderProgram> copy;
    std::optional<Texture> white;

    void EnsureQuadIndices(int quads);
    void ApplyState(const DrawState& state, const PropertyTable* globals, const Matrix4& model,
                    const Texture* source);
    // Tells the target that its contents changed. The window has no such record to keep, so null
    // is skipped.
    void MarkTargetDrawn() const {
        if (target) target->MarkDrawn();
    }
};

// Makes the shared index buffer cover at least `quads` quads. The indices depend on a quad's
// position in the stream and not on its contents, so they are rebuilt only on growth.
void GraphicsDevice::State::EnsureQuadIndices(int quads) {
    if (quads <= quadIndexCapacity) return;
    // Doubling keeps a slowly growing scene from reallocating every frame: from 1024, a request
    // for 1500 gives max(1500, 2048, 1024) = 2048 quads, or 12288 indices.
    int capacity = std::max({quads, quadIndexCapacity * 2, 1024});
    indexStaging.resize(static_cast<std::size_t>(capacity) * 6);
    for (int q = 0; q < capacity; ++q) {
        // Quad 2 has base 8 and yields 8, 9, 10 and 10, 11, 8: two triangles sharing the diagonal
        // from corner 0 to corner 2. Vertices must therefore be stored in order around the quad.
        auto base = static_cast<std::uint32_t>(q * 4);
        std::uint32_t* out = indexStaging.data() + static_cast<std::ptrdiff_t>(q) * 6;
        out[0] = base;
        out[1] = base + 1;
        out[2] = base + 2;
        out[3] = base + 2;
        out[4] = base + 3;
        out[5] = base;
    }
    // The element buffer belongs to whichever vertex array is bound, so it is attached to both.
    glBindVertexArray(quadArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexStaging.size() * sizeof(std::uint32_t)), indexStaging.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(screenArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices);
    // Unbinding keeps a later element buffer binding from changing screenArray by accident.
    glBindVertexArray(0);
    quadIndexCapacity = capacity;
}

// Puts everything a draw needs into GL except the vertex array. `model` feeds `modelMatrix`, and a
// non-null `source` feeds `sourceTexture`; other uniforms come from the block, material and global
// tables. Every supported uniform is written each time, since a program keeps its values between
// draws and would otherwise show those of the previous one.
void GraphicsDevice::State::ApplyState(const DrawState& state, const PropertyTable* globals,
                                       const Matrix4& model, const Texture* source) {
    const ShaderProgram& program = state.program ? *state.program : *sprite;
    // Has to come before the loop, because glUniform calls act on the program in use.
    glUseProgram(program.GlName());
    for (const UniformInfo& uniform : program.Uniforms()) {
        const PropertyValue* value = ResolveProperty(uniform.id, state.block, state.material, globals);
        switch (uniform.type) {
            case UniformType::Float:
                glUniform1f(uniform.location, ValueOr(value, 0.0f));
                break;
            case UniformType::Vec2:
                // The temporary returned by ValueOr lives until the end of the full expression, so
                // the pointer is valid for the GL call.
                glUniform2fv(uniform.location, 1, &ValueOr(value, Vector2(0.0f))[0]);
                break;
            case UniformType::Vec3:
                glUniform3fv(uniform.location, 1, &ValueOr(value, Vector3(0.0f))[0]);
                break;
            case UniformType::Vec4:
                glUniform4fv(uniform.location, 1, &ValueOr(value, Vector4(0.0f))[0]);
                break;
            case UniformType::Mat4: {
                // The draw's own matrix wins over any table entry named `modelMatrix`. Other
                // matrices that are not set become identity, since zeros would collapse the
                // geometry to a point.
                Matrix4 matrix = uniform.id == modelMatrixId ? model : ValueOr(value, Matrix4(1.0f));
                glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0][0]);
                break;
            }
            case UniformType::Sampler: {
                // Submit passes no source, so there `sourceTexture` is looked up like any other
                // sampler.
                const Texture* texture = uniform.id == sourceTextureId && source
                                             ? source
                                             : ValueOr(value, static_cast<const Texture*>(nullptr));
                // White is neutral under multiplication: the sprite program then shows the plain
                // vertex colour. This also catches a table entry that holds a null texture.
                if (!texture) texture = &*white;
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
                glBindTexture(GL_TEXTURE_2D, texture->GlName());
                break;
            }
            case UniformType::Unsupported:
                break;
        }
    }
    // Both branches set the test explicitly, since an earlier draw or a Clear of part of the
    // target may have left it on.
    if (state.scissor) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(state.scissor->x, state.scissor->y, state.scissor->width, state.scissor->height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    if (state.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    } else {
        // With the depth test disabled GL does not write depth either, so the mask needs no change
        // here.
        glDisable(GL_DEPTH_TEST);
    }
}

// Works in stages: video subsystem, window and context, version check, then GL objects. Each
// failure up to the version check undoes the earlier stages by hand; from the point where the
// device object exists, its destructor takes over that work.
std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const GraphicsSettings& settings) {
    if (deviceAlive) {
        Log::Error("A graphics device is already open; only one may be");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Cannot draw: no display ({})", SDL_GetError());
        return nullptr;
    }
    auto state = std::make_unique<State>();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                   (settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    // A request for 4 samples tries 4 and then 0; a request for 1 or less tries 0 alone.
    std::vector<int> tries{settings.samples > 1 ? settings.samples : 0};
    if (tries.front() > 0) tries.push_back(0);
    for (int samples : tries) {
        // SDL applies these attributes when it creates the window and context, so they are set
        // before both, and reset so that nothing carries over from the previous try.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        state->window =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.windowSize.x, settings.windowSize.y, flags);
        if (!state->window) break;  // no display at all: fewer samples will not help
        state->context = SDL_GL_CreateContext(state->window);
        if (state->context) break;
        // The sample count is part of the window's pixel format, so the next try needs a new
        // window.
        SDL_DestroyWindow(state->window);
        state->window = nullptr;
    }
    if (!state->context) {
        Log::Error("Cannot draw: no OpenGL ES 3 context ({})", SDL_GetError());
        if (state->window) SDL_DestroyWindow(state->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A driver may hand out a context other than the one asked for, and glGetString may return
    // null, so the version text is checked before any ES 3 call is made.
    if (!version || !std::strstr(version, "OpenGL ES 3")) {
        Log::Error("Cannot draw: the context is {}, not OpenGL ES 3", version ? version : "unknown");
        SDL_GL_DeleteContext(state->context);
        SDL_DestroyWindow(state->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    GLint samples = 0;
    // Describes the framebuffer bound now, which is the window's, right after the context was
    // made. GL reports 0 without multisampling, hence the raise to 1.
    glGetIntegerv(GL_SAMPLES, &samples);
    state->samples = std::max(1, static_cast<int>(samples));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    state->maxSamples = std::max(1, static_cast<int>(maxSamples));
    // Set after the last early return, so a failed Create can be tried again.
    deviceAlive = true;
    Log::Info("Drawing with {} ({} samples)", version, state->samples);

    // Built before the GL objects because programs and textures take the device. The constructor
    // is private, which rules out make_unique.
    std::unique_ptr<GraphicsDevice> device(new GraphicsDevice(std::move(state)));
    State& s = *device->state_;
    glGenVertexArrays(1, &s.quadArray);
    glGenBuffers(1, &s.quadBuffer);
    glGenBuffers(1, &s.quadIndices);
    glBindVertexArray(s.quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
    SetQuadAttributes();

    constexpr std::uint32_t white = 0xffffffffu;
    // The corners are in clip space and run counterclockwise from the bottom left, as the 0, 1, 2,
    // 2, 3, 0 index pattern expects; texture coordinate (0, 0) lies at the bottom left.
    const std::array<QuadVertex, 4> screen{{{{-1, -1, 0}, {0, 0}, white},
                                            {{1, -1, 0}, {1, 0}, white},
                                            {{1, 1, 0}, {1, 1}, white},
                                            {{-1, 1, 0}, {0, 1}, white}}};
    glGenVertexArrays(1, &s.screenArray);
    glGenBuffers(1, &s.screenBuffer);
    glBindVertexArray(s.screenArray);
    glBindBuffer(GL_ARRAY_BUFFER, s.screenBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(screen), screen.data(), GL_STATIC_DRAW);
    SetQuadAttributes();
    glBindVertexArray(0);
    // Needs both vertex arrays to exist, since it attaches the index buffer to each.
    s.EnsureQuadIndices(1024);

    // Attributes a vertex layout leaves out read these.
    glVertexAttrib4f(1, 0, 0, 1, 0);
    glVertexAttrib4f(4, 0, 0, 0, 0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that a target accumulates coverage: alpha 0.5 drawn over 0
    // stores 0.5, where GL_SRC_ALPHA would store 0.5 * 0.5 = 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // LEQUAL lets a later draw at exactly the same depth cover an earlier one.
    glDepthFunc(GL_LEQUAL);

    s.sprite = ShaderProgram::FromSource(*device, spriteSource, "built-in sprite program");
    s.lightmapped = ShaderProgram::FromSource(*device, lightmappedSource, "built-in light-mapped program");
    s.copy = ShaderProgram::FromSource(*device, copySource, "built-in copy program");
    s.white =
        Texture::FromImage(*device, Image::Filled({1, 1}, Vector4(1.0f)), "white",
                           {.wrap = TextureWrap::Repeat, .filter = TextureFilter::Nearest, .mipmaps = false});
    // Gives the viewport its first real value, the whole window in pixels; until here it is an
    // empty rectangle.
    device->SetTarget(nullptr);
    return device;
}

GraphicsDevice::GraphicsDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

// The order matters: GL objects need the context, the context needs its window, and the window
// needs the video subsystem. Programs and texture are reset by hand because state_ itself is
// destroyed after this body, when the context is already gone.
GraphicsDevice::~GraphicsDevice() {
    State& s = *state_;
    s.sprite.reset();
    s.lightmapped.reset();
    s.copy.reset();
    s.white.reset();
    glDeleteBuffers(1, &s.quadBuffer);
    glDeleteBuffers(1, &s.quadIndices);
    glDeleteBuffers(1, &s.screenBuffer);
    glDeleteVertexArrays(1, &s.quadArray);
    glDeleteVertexArrays(1, &s.screenArray);
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    deviceAlive = false;
}

Vector2Int GraphicsDevice::WindowSize() const {
    Vector2Int size;
    SDL_GetWindowSize(state_->window, &size.x, &size.y);
    return size;
}

Vector2Int GraphicsDevice::DrawableSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(state_->window, &size.x, &size.y);
    return size;
}

int GraphicsDevice::Samples() const { return state_->samples; }
int GraphicsDevice::MaxSamples() const { return state_->maxSamples; }
void* GraphicsDevice::NativeWindow() const { return state_->window; }
RenderTarget* GraphicsDevice::Target() const { return state_->target; }
long long GraphicsDevice::DrawCalls() const { return state_->drawCalls; }
const ShaderProgram& GraphicsDevice::SpriteProgram() const { return *state_->sprite; }
const ShaderProgram& GraphicsDevice::LightmappedProgram() const { return *state_->lightmapped; }
const Texture& GraphicsDevice::WhiteTexture() const { return *state_->white; }

// The window is asked afresh each time, in pixels rather than window units, so a resize shows up
// at the next call.
Vector2Int GraphicsDevice::TargetSize() const {
    return state_->target ? state_->target->Size() : DrawableSize();
}

// Setting the current target again skips the resolve but still resets the viewport to the whole
// target, so a smaller viewport has to be set after this call.
void GraphicsDevice::SetTarget(RenderTarget* target) {
    // Leaving a target resolves it, so that its colour texture can be read by what follows.
    if (state_->target && state_->target != target) state_->target->Resolve();
    state_->target = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->DrawFramebuffer() : 0);
    Vector2Int size = TargetSize();
    SetViewport({0, 0, size.x, size.y});
}

// Unlike SetTarget this does not resolve, since the target's contents are no longer wanted.
void GraphicsDevice::Forget(const RenderTarget& target) {
    if (state_->target != &target) return;
    state_->target = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicsDevice::SetViewport(const PixelRect& area) {
    state_->viewport = area;
    glViewport(area.x, area.y, area.width, area.height);
}

const PixelRect& GraphicsDevice::Viewport() const { return state_->viewport; }

void GraphicsDevice::Clear(Vector4 color) {
    // A clear ignores the viewport; the scissor keeps it inside.
    const PixelRect& area = state_->viewport;
    Vector2Int size = TargetSize();
    // The scissor is set either way, because the last draw may have left its own rectangle active
    // and the clear would stop at it.
    if (area == PixelRect{0, 0, size.x, size.y}) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
    }
    // glClear obeys the depth mask, so depth would stay uncleared if writes were off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    state_->MarkTargetDrawn();
}

// Uploads the quad stream once, then issues one draw call per batch in the queue's order. A batch
// names its command by index; a mesh command draws its own buffers, and otherwise the batch covers
// a run of quads in the stream. Meshes without indices are skipped and not counted.
int GraphicsDevice::Submit(DrawQueue& queue, const PropertyTable& globals) {
    State& s = *state_;
    if (!queue.Prepared()) queue.Prepare();
    std::span<const DrawQueue::Command> commands = queue.Commands();
    std::span<const QuadVertex> stream = queue.Stream();
    if (!stream.empty()) {
        // Four vertices make a quad. Growing the index buffer here, before the loop, means no
        // batch can reach past its end.
        s.EnsureQuadIndices(static_cast<int>(stream.size() / 4));
        glBindBuffer(GL_ARRAY_BUFFER, s.quadBuffer);
        auto bytes = static_cast<GLsizeiptr>(stream.size_bytes());
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // orphans last frame's stream
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, stream.data());
    }
    const Matrix4 identity(1.0f);
    int calls = 0;
    for (const DrawQueue::Batch& batch : queue.Batches()) {
        const DrawQueue::Command& command = commands[static_cast<std::size_t>(batch.command)];
        if (command.mesh) {
            if (command.mesh->IndexCount() == 0) continue;
            s.ApplyState(command.state, &globals, command.transform, nullptr);
            glBindVertexArray(command.mesh->VertexArray());
            glDrawElements(GL_TRIANGLES, command.mesh->IndexCount(),
                           command.mesh->HasWideIndices() ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
        } else {
            // Quads use the identity and not the command's transform, so stream positions are
            // taken as they stand.
            s.ApplyState(command.state, &globals, identity, nullptr);
            glBindVertexArray(s.quadArray);
            // A byte offset into the index buffer: firstQuad 3 gives 3 * 6 * 4 = 72. The indices
            // found there already point at vertices 12 onwards, so the vertex attributes need no
            // offset.
            auto offset = static_cast<std::uintptr_t>(batch.firstQuad) * 6 * sizeof(std::uint32_t);
            glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(offset));
        }
        ++calls;
    }
    glBindVertexArray(0);
    if (calls > 0) s.MarkTargetDrawn();
    s.drawCalls += calls;
    return calls;
}

// Draws the source as a full-screen quad, then restores the caller's target and viewport, so it
// can be used between other draws.
void GraphicsDevice::Copy(RenderTarget& source, RenderTarget* destination, const ShaderProgram* program,
                          const PropertyTable* properties, const std::optional<PixelRect>& area) {
    // Sampling a texture while drawing into it is undefined in GL.
    if (&source == destination) throw std::invalid_argument("A render target cannot be copied onto itself");
    State& s = *state_;
    // The samples must be resolved before the colour texture is read; SetTarget does this only for
    // the target it leaves, which may not be the source.
    source.Resolve();
    RenderTarget* previous = s.target;
    PixelRect previousViewport = s.viewport;
    SetTarget(destination);
    if (area) SetViewport(*area);
    DrawState state{.program = program ? program : &*s.copy, .material = properties};
    s.ApplyState(state, nullptr, Matrix4(1.0f), &source.ColorTexture());
    // The copy has to replace what is there, alpha included, rather than blend with it. Blending
    // goes back on below because Submit counts on it and does not set it.
    glDisable(GL_BLEND);
    glBindVertexArray(s.screenArray);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glEnable(GL_BLEND);
    s.MarkTargetDrawn();
    ++s.drawCalls;
    // If the destination differs from the previous target, leaving it resolves it, so its texture
    // can be read on return. The viewport comes second because SetTarget resets it.
    SetTarget(previous);
    SetViewport(previousViewport);
}

void GraphicsDevice::Present() { SDL_GL_SwapWindow(state_->window); }

void GraphicsDevice::Finish() { glFinish(); }

}  // namespace Engine
