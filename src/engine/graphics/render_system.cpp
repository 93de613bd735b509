/*
 * Draws each frame from the registered cameras, renderers, painters and overlays. DrawFrame sorts
 * the cameras and passes each to RenderCamera, which fills the shared queue and submits it before
 * the next camera starts. Overlays are painted after the last camera, and then the window is
 * presented. Screenshots run the same path again into a target of their own.
 */
#include "engine/graphics/render_system.h"

#include <algorithm>

#include "base/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/render_texture.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_atlas.h"
#include "engine/render/graphics_device.h"
#include "engine/render/mesh_buffer.h"
#include "engine/render/render_target.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/window/screen.h"

namespace Engine {

namespace {

/// Gives the screen another size for as long as it lives.
class ScreenSizeOverride {
public:
    ScreenSizeOverride(ScreenState& screen, Vector2Int size) : screen_(screen), kept_(screen.size) {
        screen.size = size;
    }
    // Runs when drawing throws as well, so a failed capture does not leave the screen at the
    // larger size.
    ~ScreenSizeOverride() { screen_.size = kept_; }
    ScreenSizeOverride(const ScreenSizeOverride&) = delete;
    ScreenSizeOverride& operator=(const ScreenSizeOverride&) = delete;

private:
    ScreenState& screen_;
    Vector2Int kept_;
};

}  // namespace

RenderSystem& RenderSystem::Current() { return World::Current().RunStatic<RenderSystem>(); }

void RenderSystem::OnDraw() {
    if (drawEveryFrame) DrawFrame();
    // Captures draw the frame again, so they must come before the frame's meshes are cleared, or
    // those would be absent from the picture.
    SaveCaptures();
    frameMeshes_.clear();
}

void RenderSystem::CaptureScreenshot(const std::filesystem::path& file, int superSize) {
    captures_.push_back({file, std::max(superSize, 1)});
}

void RenderSystem::SaveCaptures() {
    if (captures_.empty()) return;
    GraphicsDevice* device = GraphicsContext::Current().device;
    ScreenState& screen = Screen::State();
    const Vector2Int size = screen.size;
    // DrawFrame overwrites the count, so it is put back afterwards and DrawCallsLastFrame does not
    // report the capture's.
    const int drawCalls = drawCalls_;
    for (const Capture& capture : captures_) {
        if (!device) {
            Log::Error("{}: there is no screen to capture", capture.file.string());
            continue;
        }
        // Drawn as if the screen were that much larger, so that cameras, the interface and its
        // text are all laid out at the capture's size rather than stretched.
        Vector2Int pixels = size * capture.superSize;
        // An 800 by 600 screen with a superSize of 2 gets a target of 1600 by 1200.
        RenderTarget target(*device, pixels, device->Samples());
        {
            ScreenSizeOverride larger(screen, pixels);
            DrawFrame(&target);
        }
        WritePngFile(target.ReadPixels(PixelFormat::Rgb8), capture.file);
    }
    captures_.clear();
    drawCalls_ = drawCalls;
}

void RenderSystem::AddOverlay(OverlayPainter& overlay) {
    // Stops at the first strictly higher layer: adding layer 1 to layers 0, 1, 3 puts it just
    // before the 3. The layer is read only here, so an overlay whose layer changes later keeps its
    // place.
    auto after = std::find_if(overlays_.begin(), overlays_.end(),
                              [&](const OverlayPainter* other) { return other->Layer() > overlay.Layer(); });
    overlays_.insert(after, &overlay);
}

void RenderSystem::DrawMesh(Mesh& mesh, const Matrix4& transform, Material* material, int layer) {
    frameMeshes_.push_back({&mesh, transform, material, layer});
}

void RenderSystem::DrawFrameMeshes(DrawContext& draw) {
    for (const FrameMesh& each : frameMeshes_) {
        // The range is tested before the shift, which is undefined for an int at 32 or more. Layer
        // 3 is seen when the mask holds bit 8.
        if (each.layer < 0 || each.layer > 31 || !(draw.camera.cullingMask & (1 << each.layer))) continue;
        Mesh* mesh = each.mesh.Get();
        const MeshBuffer* buffer = mesh ? mesh->Buffer() : nullptr;
        if (!buffer || buffer->IndexCount() == 0) continue;
        Material* material = each.material.Get();
        if (!material) material = &GraphicsContext::Current().DefaultMaterial();
        DrawState state;
        state.program = material->Program();
        state.material = &material->Properties();
        // Column 3 of the matrix is the mesh's position, and the sign is turned: a view-space z of
        // -5 gives a depth of 5.
        state.depth = -(draw.view * each.transform[3]).z;
        draw.queue.AddMesh(state, *buffer, each.transform);
    }
}

void RenderSystem::DrawFrame(RenderTarget* screen) {
    GraphicsContext& context = GraphicsContext::Current();
    GraphicsDevice* device = context.device;
    if (!device) return;
    long long before = device->DrawCalls();
    // Sorted by insertion: stable, and without the buffer a stable sort would allocate.
    std::vector<Camera*>& cameras = cameraOrder_;
    // Works on a copy, which leaves cameras_ in the order they were added and lets drawing add or
    // remove cameras without upsetting the loop.
    cameras.assign(cameras_.begin(), cameras_.end());
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j]->depth < cameras[j - 1]->depth; --j)
            std::swap(cameras[j], cameras[j - 1]);
    // RenderCamera falls back to this target for cameras without a texture of their own. It is
    // reset below, so that a camera drawn outside a frame goes to the window.
    screen_ = screen;
    device->SetTarget(screen);
    // What no camera's viewport covers shows black, not an older frame.
    Vector2Int size = device->TargetSize();
    // The clear is skipped when the lowest camera's rectangle is the whole target.
    if (cameras.empty() ||
        cameras.front()->PixelRect() != Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)})
        device->Clear(Vector4(0, 0, 0, 1));
    for (Camera* camera : cameras) RenderCamera(*camera);
    // The last camera may have left its own texture as the target, so the screen is chosen again
    // for the overlays.
    device->SetTarget(screen);
    for (OverlayPainter* overlay : overlays_) {
        // A failing overlay is reported and the ones after it are still painted.
        try {
            overlay->Paint(*device);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(nullptr, std::string("drawing the interface: ") + error.what());
        }
    }
    screen_ = nullptr;
    if (!screen) device->Present();
    // The device's count keeps running, so the frame's share is the difference.
    drawCalls_ = static_cast<int>(device->DrawCalls() - before);
}

void RenderSystem::RenderCamera(Camera& camera) {
    GraphicsContext& context = GraphicsContext::Current();
    GraphicsDevice* device = context.device;
    if (!device) return;
    Camera* previous = current_;
    // The previous camera is put back at the end, because a renderer may draw another camera from
    // within its own drawing.
    current_ = &camera;

    RenderTarget* target = screen_;
    if (RenderTexture* texture = camera.targetTexture.Get()) target = texture->Target();
    // A camera with a post-processing pass draws into a picture of its own first.
    Material* post = camera.postProcessing ? camera.postProcessMaterial.Get() : nullptr;
    RenderTexture* intermediate = nullptr;
    Rect area = camera.PixelRect();
    PixelRect viewport{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                       static_cast<int>(area.height)};
    if (post) {
        // This picture is only as large as the viewport; its position on the target is applied by
        // the copy at the end.
        intermediate = RenderTexture::GetTemporary(viewport.width, viewport.height);
        device->SetTarget(intermediate->Target());
    } else {
        device->SetTarget(target);
        device->SetViewport(viewport);
    }
    // With other flags the earlier picture stays, so this camera draws over what lower ones left.
    if (camera.clearFlags == CameraClearFlags::SolidColor || camera.clearFlags == CameraClearFlags::Skybox) {
        const Color& background = camera.backgroundColor;
        device->Clear({background.r, background.g, background.b, background.a});
    }

    queue_.Clear();
    DrawContext draw{queue_, camera, camera.ViewMatrix(), camera.ViewProjection()};
    // Each nesting level has its own list: the outer camera walks list 0 while one drawn from
    // inside it uses list 1. Adding to the end of a deque leaves references to its elements valid,
    // so the outer loop's list stays put.
    if (drawLists_.size() <= drawDepth_) drawLists_.emplace_back();
    std::vector<Renderer*>& renderers = drawLists_[drawDepth_++];
    renderers.assign(renderers_.begin(), renderers_.end());
    for (Renderer* renderer : renderers) {
        int layer = renderer->GetSceneObject().layer;
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1 << layer))) continue;
        try {
            renderer->Draw(draw);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(renderer, std::string("drawing: ") + error.what());
        }
    }
    DrawFrameMeshes(draw);
    for (WorldPainter* painter : worldPainters_) {
        try {
            painter->Paint(draw);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(nullptr, std::string("drawing the interface: ") + error.what());
        }
    }
    --drawDepth_;
    // Set for each camera just before its submit, as it replaces the value of the camera before.
    context.globals.Set("viewProjection", draw.viewProjection);
    if (SpriteAtlas* atlas = context.Atlas()) atlas->Flush();
    device->Submit(queue_, context.globals);

    if (post && intermediate) {
        RenderTarget* source = intermediate->Target();
        if (source) device->Copy(*source, target, post->Program(), &post->Properties(), viewport);
        // Given back only after the copy has read it, since from here on it can be lent out again.
        RenderTexture::ReleaseTemporary(intermediate);
    }
    current_ = previous;
}

}  // namespace Engine
