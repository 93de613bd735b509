/*
 * Sizes the screen canvases, flattens canvas hierarchies into ordered lists of graphics, and turns
 * those into draw commands. Canvases register in canvases_; Update fits and lays them out,
 * CollectCanvases picks and sorts those drawn separately, Visit walks each one carrying alpha,
 * clip and raycast state downwards, and AddDraw builds the quads. The overlay Paint fills and
 * submits its own queue, while the world Paint adds to the queue of the camera being drawn. The
 * sorted list, the mesh and the item lists are members reused between calls, so their contents
 * last only until the next use.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/render/graphics_device.h"
#include "engine/render/projection.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace Engine {
namespace {

// Without a clip so far, b becomes the clip. Rectangles that do not meet give a size of zero, not
// a negative one: spans 0 to 10 and 20 to 30 give min 20, max 20, and AddDraw then skips the item.
std::optional<Rect> Intersect(const std::optional<Rect>& a, Rect b) {
    if (!a) return b;
    Vector2 min = glm::max(a->Min(), b.Min());
    Vector2 max = glm::max(min, glm::min(a->Max(), b.Max()));
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

// The element's rectangle on the screen, in pixels: its corners' bounds.
Rect ScreenRect(const RectTransform& rect, const Camera* camera) {
    // The bounds start inside out, so the first corner sets both of them. Without a camera the
    // corners are taken as pixels already, which holds for screen canvases.
    Vector2 min{1e9f};
    Vector2 max{-1e9f};
    for (const Vector3& corner : rect.GetWorldCorners()) {
        Vector2 point = camera ? Vector2(camera->WorldToScreenPoint(corner)) : Vector2(corner);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

CanvasSystem& CanvasSystem::Current() {
    World& world = World::Current();
    auto& system = world.RunStatic<CanvasSystem>();
    if (!system.attached_) {
        // Set before registering, so that a call back into Current meanwhile could not register
        // the system twice.
        system.attached_ = true;
        world.AddSystem(system);
        RenderSystem& render = RenderSystem::Current();
        render.AddOverlay(system);
        render.AddWorldPainter(system);
    }
    return system;
}

void CanvasSystem::AddCanvas(Canvas& canvas) {
    // The list does not own its canvases, and a canvas listed twice would be drawn twice.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void CanvasSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasSystem::AddEventSystem(EventSystem& system) {
    // Erasing first moves a system that is added again to the back, where GetEventSystem looks.
    std::erase(eventSystems_, &system);
    eventSystems_.push_back(&system);
}

void CanvasSystem::RemoveEventSystem(EventSystem& system) { std::erase(eventSystems_, &system); }

Vector2 CanvasSystem::ScreenSize() const { return Vector2(Screen::State().size); }

void CanvasSystem::Update() {
    Vector2 screen = ScreenSize();
    for (Canvas* canvas : canvases_) {
        if (!canvas->IsRootCanvas() || canvas->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        SceneObject& object = canvas->GetSceneObject();
        auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
        if (!rect) rect = &object.AddComponent<RectTransform>();
        // A screen canvas fills the screen: its units are layout units, its world space is pixels.
        float scale = canvas->ScaleFactor();
        rect->SetLocalRotation({1, 0, 0, 0});
        if (rect->LocalScale() != Vector3(scale, scale, 1)) rect->SetLocalScale({scale, scale, 1});
        rect->SetPivot({0.5f, 0.5f});
        // A 540x960 screen with a 1080x1920 reference has scale 0.5, so the size is 1080x1920
        // units and the centre lies at pixel (270, 480).
        rect->SetSizeDelta(screen / scale);
        rect->SetAnchoredPosition(screen / 2.0f);
    }
    // Layout starts from root canvases of both modes; nested ones lie below these and are not
    // listed again.
    layoutRoots_.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->IsRootCanvas()) layoutRoots_.push_back(&canvas->GetSceneObject());
    LayoutPass::Current().Update(layoutRoots_);
}

// Returns the shared sorted_ list, which the next call overwrites, so a caller must finish with it
// first. Canvases with equal sorting orders keep the order in which they were registered.
const std::vector<Canvas*>& CanvasSystem::SortedCanvases(bool overlays) {
    std::vector<Canvas*>& sorted = sorted_;
    sorted.clear();
    for (Canvas* canvas : canvases_)
        if (canvas->DrawsSeparately() && canvas->IsActiveAndEnabled() &&
            (canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay) == overlays)
            sorted.push_back(canvas);
    // Sorted by insertion: stable, and without the buffer a stable sort would allocate.
    for (std::size_t i = 1; i < sorted.size(); ++i)
        for (std::size_t j = i; j > 0 && sorted[j]->sortingOrder < sorted[j - 1]->sortingOrder; --j)
            std::swap(sorted[j], sorted[j - 1]);
    return sorted;
}

void CanvasSystem::CollectItems(std::vector<CanvasItem>& out, const Camera* camera) {
    out.clear();
    if (!camera) camera = Camera::Main();
    // World canvases go first, because later items count as lying on top.
    for (bool overlays : {false, true}) CollectCanvases(out, camera, overlays);
}

void CanvasSystem::CollectCanvases(std::vector<CanvasItem>& out, const Camera* camera, bool overlays) {
    for (Canvas* canvas : SortedCanvases(overlays)) {
        CanvasItem start;
        start.canvas = canvas;
        // A nested canvas drawn on its own still fades and clips with what is above it.
        for (SceneObject* above = canvas->GetSceneObject().Parent(); above; above = above->Parent()) {
            if (auto* group = above->GetComponent<CanvasGroup>(); group && group->Enabled())
                start.alpha *= group->alpha;
            if (above->GetComponent<Mask>() || above->GetComponent<RectMask2D>())
                if (auto* rect = dynamic_cast<RectTransform*>(&above->GetTransform()))
                    start.clip = Intersect(start.clip, ScreenRect(*rect, overlays ? nullptr : camera));
        }
        // This query starts at the canvas's own object, so a group there is counted along with
        // those above.
        start.blocksRaycasts = CanvasGroup::BlocksRaycasts(canvas->GetSceneObject());
        Visit(canvas->GetSceneObject(), *canvas, start, overlays ? nullptr : camera, out, true);
    }
}

// Appends an object's graphics before its children's, so children draw over their parent. The
// inherited state is passed by value: what a group or mask changes reaches its own subtree and not
// its siblings.
void CanvasSystem::Visit(SceneObject& object, Canvas& canvas, CanvasItem inherited, const Camera* camera,
                         std::vector<CanvasItem>& out, bool isRoot) {
    if (!object.ActiveInHierarchy()) return;
    // A nested canvas that draws separately gets a visit of its own from CollectCanvases, so going
    // into it here would list its graphics twice. The starting canvas is exempt, as it draws
    // separately too.
    if (!isRoot)
        if (auto* nested = object.GetComponent<Canvas>();
            nested && nested->Enabled() && nested->DrawsSeparately())
            return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled() && !isRoot) {
        // Under an inherited alpha of 0.5, a group of 0.4 gives 0.2, or 0.4 when it ignores its
        // parents.
        inherited.alpha = group->ignoreParentGroups ? group->alpha : inherited.alpha * group->alpha;
        inherited.blocksRaycasts = group->ignoreParentGroups
                                       ? group->blocksRaycasts
                                       : inherited.blocksRaycasts && group->blocksRaycasts;
    }
    auto* mask = object.GetComponent<Mask>();
    auto* rectMask = object.GetComponent<RectMask2D>();
    bool masks = (mask && mask->Enabled()) || (rectMask && rectMask->Enabled());
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->Enabled()) continue;
        CanvasItem item = inherited;
        item.graphic = graphic;
        item.canvas = &canvas;
        // Drops the clip for this graphic alone; the object's children still inherit it.
        if (!graphic->maskable) item.clip.reset();
        // A hidden mask graphic stays in the list, marked as not drawn, and AddDraw passes over
        // it.
        item.drawn = !(mask && mask->Enabled() && !mask->showMaskGraphic);
        out.push_back(item);
    }
    // Narrowed only after the object's own graphics are listed, so a mask clips its children and
    // not itself.
    if (masks)
        if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform()))
            inherited.clip = Intersect(inherited.clip, ScreenRect(*rect, camera));
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        Visit(object.Child(i), canvas, inherited, camera, out, false);
}

void CanvasSystem::OnInput() {
    // Layout is settled before pointer input is processed, so that hits are tested against current
    // positions.
    Update();
    if (EventSystem* events = GetEventSystem(); events && events->IsActiveAndEnabled()) events->Process();
}

// Appends one graphic's quads to the queue, on top of the order and depth given in base. Items
// that would show nothing, being hidden, fully transparent, clipped to nothing or without
// vertices, add no command.
void CanvasSystem::AddDraw(DrawQueue& queue, const CanvasItem& item, const DrawState& base,
                           float pixelsPerUnit) {
    Graphic& graphic = *item.graphic;
    Color tint = graphic.color * graphic.transitionTint;
    tint.a *= item.alpha;
    if (!item.drawn || tint.a <= 0) return;
    if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) return;
    UiMesh& mesh = mesh_;
    mesh.Clear();
    graphic.PopulateMesh(mesh, tint, pixelsPerUnit);
    if (mesh.vertices.empty()) return;
    DrawState state = base;
    Material* material = graphic.material.Get();
    state.program = material ? material->Program() : nullptr;
    state.material =
        material ? &material->Properties() : &GraphicsContext::Current().DefaultMaterial().Properties();
    const Texture* texture = graphic.MainTexture();
    if (!texture) texture = &GraphicsContext::Current().device->WhiteTexture();
    // One table is kept for each texture. References to unordered_map elements survive later
    // insertions, so the pointer put in the draw state stays valid as other textures are added.
    PropertyTable& block = blocks_[texture];
    block.Set("mainTexture", texture);
    state.block = &block;
    if (item.clip) {
        // Rounds outwards so that partly covered pixels are kept: x 10.4 with width 5.2 ends at
        // 15.6, giving a scissor from 10 to 16, 6 pixels wide.
        auto x = static_cast<int>(std::floor(item.clip->x));
        auto y = static_cast<int>(std::floor(item.clip->y));
        state.scissor = PixelRect{x, y, static_cast<int>(std::ceil(item.clip->x + item.clip->width)) - x,
                                  static_cast<int>(std::ceil(item.clip->y + item.clip->height)) - y};
    }
    queue.AddQuads(state, mesh.vertices, graphic.GetTransform().LocalToWorldMatrix());
}

void CanvasSystem::Paint(GraphicsDevice& device) {
    Update();
    items_.clear();
    CollectCanvases(items_, nullptr, true);
    queue_.Clear();
    for (const CanvasItem& item : items_) {
        if (item.canvas->GetRenderMode() != RenderMode::ScreenSpaceOverlay) continue;
        // Caught for each item, so one failing graphic is reported and the rest are still drawn.
        try {
            AddDraw(queue_, item, DrawState{}, item.canvas->ScaleFactor());
        } catch (const std::exception& error) {
            World::Current().ReportFailure(item.graphic, std::string("drawing: ") + error.what());
        }
    }
    if (queue_.Commands().empty()) return;
    Vector2 size(device.TargetSize());
    globals_ = GraphicsContext::Current().globals;
    // Maps one unit to one pixel with the origin at the bottom left, matching the world space of
    // screen canvases. It is set on this system's own table, leaving the context's globals as they
    // were.
    globals_.Set("viewProjection", OrthographicProjection(0, size.x, 0, size.y, -1000, 1000));
    device.Submit(queue_, globals_);
}

void CanvasSystem::Paint(DrawContext& context) {
    // One kept list per camera being drawn, since drawing a camera may draw another.
    if (worldItems_.size() <= worldDepth_) worldItems_.emplace_back();
    // Growing a deque at its end leaves references to its elements valid, so an outer camera's
    // list survives a nested call that adds another.
    std::vector<CanvasItem>& items = worldItems_[worldDepth_++];
    // Gives the level back on every way out, including an exception.
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{worldDepth_};
    items.clear();
    CollectCanvases(items, &context.camera, false);
    for (const CanvasItem& item : items) {
        Canvas& root = item.canvas->RootCanvas();
        if (root.renderMode != RenderMode::WorldSpace) continue;
        int layer = root.GetSceneObject().layer;
        // The root's layer decides for the whole canvas. The range test comes first because the
        // shift needs a layer from 0 to 31; layer 5 tests the mask's bit of value 32.
        if (layer < 0 || layer > 31 || !(context.camera.cullingMask & (1 << layer))) continue;
        DrawState state;
        state.order = item.canvas->sortingOrder;
        // View space has negative z ahead of the camera, so negating it gives a distance that
        // grows away from the viewer. All graphics under one root share this depth.
        state.depth = -(context.view * Vector4(root.GetTransform().Position(), 1)).z;
        try {
            AddDraw(context.queue, item, state, 1);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(item.graphic, std::string("drawing: ") + error.what());
        }
    }
}

}  // namespace Engine
