#pragma once

#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/rect.h"
#include "engine/graphics/render_system.h"
#include "engine/render/draw_queue.h"
#include "engine/render/property_table.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/ui_mesh.h"

namespace Engine {

class Camera;
class Canvas;
class EventSystem;
class Graphic;
class SceneObject;
class Texture;

/// One graphic in drawing order, with what the groups and masks above it say.
struct CanvasItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    float alpha = 1;           // the canvas groups' product
    std::optional<Rect> clip;  // screen pixels from the bottom left, from the masks above
    bool drawn = true;         // false for a mask that hides its own graphic
    bool blocksRaycasts = true;
};

/// The run's interface: the enabled canvases, their layout, pointer input through the event system
/// in the frame's input phase, and drawing (screen canvases as an overlay over all cameras, world
/// canvases by each camera). It joins the world's systems when first asked for, after the input
/// state, so its input step reads the frame's touches.
class CanvasSystem : public FrameSystem, public OverlayPainter, public WorldPainter {
public:
    static CanvasSystem& Current();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    /// The enabled event systems; the last enabled one handles input, and when it goes, the one
    /// before it takes over.
    void AddEventSystem(EventSystem& system);
    void RemoveEventSystem(EventSystem& system);
    EventSystem* GetEventSystem() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

    /// The screen's size in pixels, which screen canvases fill.
    Vector2 ScreenSize() const;
    /// Sizes the screen canvases and settles the layouts; input and drawing do it first.
    void Update();
    /// The graphics of every canvas in drawing order, the topmost last; world canvases as `camera`
    /// (none: the main camera) sees them, before the screen ones.
    void CollectItems(std::vector<CanvasItem>& out, const Camera* camera = nullptr);

    void OnInput() override;

    void Paint(GraphicsDevice& device) override;
    void Paint(DrawContext& context) override;

private:
    const std::vector<Canvas*>& SortedCanvases(bool overlays);
    /// Appends the graphics of the screen canvases (`overlays`) or of the others, in drawing order.
    void CollectCanvases(std::vector<CanvasItem>& out, const Camera* camera, bool overlays);
    void Visit(SceneObject& object, Canvas& canvas, CanvasItem inherited, const Camera* camera,
               std::vector<CanvasItem>& out, bool isRoot);
    void AddDraw(DrawQueue& queue, const CanvasItem& item, const DrawState& base, float pixelsPerUnit);

    std::vector<Canvas*> canvases_;
    std::vector<SceneObject*> layoutRoots_;  // reused each update
    std::vector<EventSystem*> eventSystems_;
    std::vector<CanvasItem> items_;
    // Kept so that a steady frame does not allocate.
    std::vector<Canvas*> sorted_;
    std::deque<std::vector<CanvasItem>> worldItems_;
    std::size_t worldDepth_ = 0;
    DrawQueue queue_;
    UiMesh mesh_;  // one graphic's quads, reused
    PropertyTable globals_;
    std::unordered_map<const Texture*, PropertyTable> blocks_;
    bool attached_ = false;
};

}  // namespace Engine
