#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/scene/world.h"

namespace Engine {

class Camera;
class GraphicsDevice;
class Material;
class Mesh;
class Renderer;
struct DrawContext;
class RenderTarget;

/// Something drawn over all cameras, as the interface is. Overlays paint from low `Layer` to high,
/// those of one layer in the order they were added.
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual void Paint(GraphicsDevice& device) = 0;
    virtual int Layer() const { return 0; }
};

/// Something that adds world-space draws for each camera beside the renderers, as the
/// interface's world-space canvases do.
class WorldPainter {
public:
    virtual ~WorldPainter() = default;
    virtual void Paint(DrawContext& context) = 0;
};

/// Draws the scene at the end of each frame: every enabled camera from low depth to high, each
/// over the renderers on its layers, then the overlays, then shows the window. Without a device
/// it draws nothing, and with `drawEveryFrame` off it draws only when asked.
class RenderSystem : public FrameSystem {
public:
    static RenderSystem& Current();

    void OnDraw() override;
    /// Draws a frame now, whatever `drawEveryFrame` says; into `screen` instead of the window when given.
    void DrawFrame(RenderTarget* screen = nullptr);
    /// Draws one camera into its target (or the window).
    void RenderCamera(Camera& camera);
    /// Saves the screen as a PNG file once this frame is drawn, drawn again at `superSize` times
    /// its pixels; a file that cannot be written, or a run without a device, is logged as an error.
    void CaptureScreenshot(const std::filesystem::path& file, int superSize = 1);

    void AddRenderer(Renderer& renderer) { renderers_.push_back(&renderer); }
    void RemoveRenderer(Renderer& renderer) { std::erase(renderers_, &renderer); }
    void AddCamera(Camera& camera) { cameras_.push_back(&camera); }
    void RemoveCamera(Camera& camera) { std::erase(cameras_, &camera); }
    void AddWorldPainter(WorldPainter& painter) { worldPainters_.push_back(&painter); }
    void RemoveWorldPainter(WorldPainter& painter) { std::erase(worldPainters_, &painter); }
    void AddOverlay(OverlayPainter& overlay);
    void RemoveOverlay(OverlayPainter& overlay) { std::erase(overlays_, &overlay); }
    /// Draws `mesh` with `material` (null: the default) in this frame's drawing alone, for the cameras
    /// whose culling mask holds `layer`.
    void DrawMesh(Mesh& mesh, const Matrix4& transform, Material* material, int layer);
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    Camera* CurrentCamera() const { return current_; }

    bool drawEveryFrame = true;
    int DrawCallsLastFrame() const { return drawCalls_; }

private:
    struct FrameMesh {
        Ref<Mesh> mesh;
        Matrix4 transform;
        Ref<Material> material;
        int layer;
    };
    struct Capture {
        std::filesystem::path file;
        int superSize;
    };
    void DrawFrameMeshes(DrawContext& draw);
    void SaveCaptures();

    std::vector<Renderer*> renderers_;
    std::vector<FrameMesh> frameMeshes_;  // cleared after each frame's drawing
    std::vector<Capture> captures_;       // saved after each frame's drawing
    std::vector<Camera*> cameras_;
    // Copies walked while drawing, kept so that a steady frame does not allocate; one list of
    // renderers per camera being drawn, since a renderer may draw another camera.
    std::vector<Camera*> cameraOrder_;
    std::deque<std::vector<Renderer*>> drawLists_;
    std::size_t drawDepth_ = 0;
    std::vector<WorldPainter*> worldPainters_;
    std::vector<OverlayPainter*> overlays_;
    DrawQueue queue_;
    Camera* current_ = nullptr;
    RenderTarget* screen_ = nullptr;
    int drawCalls_ = 0;
};

}  // namespace Engine
