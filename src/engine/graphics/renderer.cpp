/*
 * Supplies what concrete renderers share: a visibility test, the choice of material, sorting
 * values, depth and a property table. Enabling registers the renderer with the current
 * RenderSystem and disabling takes it out. A subclass's Draw starts from BaseState, points the
 * state at the table Block() fills, and queues the result. SharedMaterial() decides which material
 * that state uses, so a copy made by GetMaterial() takes effect at the next draw.
 */
#include "engine/graphics/renderer.h"

#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/sorting_layers.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/transform.h"

namespace Engine {

bool DrawContext::Sees(const Bounds& box) const {
    // Outside when all eight corners lie beyond the same clip plane: -w < x, y, z < w inside.
    Vector3 low = box.Min();
    Vector3 high = box.Max();
    // One counter for each clip plane, in pairs for x, y and z. Corners must share a plane to
    // count: a box with four corners beyond the left and four beyond the right scores 4 and 4, and
    // is kept because it may span the view.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number pick the sides: corner 5 is binary 101, so high x, low y,
        // high z.
        Vector4 point(corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z,
                      1);
        Vector4 clip = viewProjection * point;
        for (int axis = 0; axis < 3; ++axis) {
            outside[2 * axis] += clip[axis] < -clip.w ? 1 : 0;
            outside[2 * axis + 1] += clip[axis] > clip.w ? 1 : 0;
        }
    }
    for (int count : outside)
        if (count == 8) return false;
    return true;
}

void Renderer::Describe(TypeBuilder<Renderer>& type) {
    type.Field("sortingLayerName", &Renderer::sortingLayerName)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("sharedMaterial", &Renderer::sharedMaterial)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::OnEnabled() {
    Component::OnEnabled();
    RenderSystem::Current().AddRenderer(*this);
}

void Renderer::OnDisabled() {
    Component::OnDisabled();
    RenderSystem::Current().RemoveRenderer(*this);
}

Material* Renderer::SharedMaterial() const {
    // The own copy wins, so assigning the public sharedMaterial field directly has no effect on
    // drawing while a copy exists; SetSharedMaterial drops the copy as well.
    if (ownMaterial_) return ownMaterial_.get();
    return sharedMaterial.Get();
}

// The copy is made on the first call and returned by later ones, so edits through it stay with
// this renderer. With no shared material it starts from a default-constructed one.
Material& Renderer::GetMaterial() {
    if (!ownMaterial_) {
        if (Material* shared = sharedMaterial.Get())
            ownMaterial_ = shared->Clone<Material>();
        else
            ownMaterial_ = std::make_unique<Material>();
    }
    return *ownMaterial_;
}

void Renderer::SetSharedMaterial(Material* material) {
    sharedMaterial = material;
    ownMaterial_.reset();
}

// A box of no size at the object's position, for renderers that do not override it.
Bounds Renderer::GetBounds() { return {GetTransform().Position(), Vector3(0)}; }

Bounds Renderer::WorldBounds(const Bounds& local, const Matrix4& localToWorld) {
    // Starts inside out, so that the first corner sets both ends. All eight corners are needed
    // because rotation can make any of them the extreme.
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 point(corner & 1 ? local.Max().x : local.Min().x, corner & 2 ? local.Max().y : local.Min().y,
                      corner & 4 ? local.Max().z : local.Min().z);
        Vector3 world(localToWorld * Vector4(point, 1));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Bounds::FromMinMax(min, max);
}

int Renderer::SortingLayerId() const { return SortingLayers::IdOf(sortingLayerName); }

DrawState Renderer::BaseState(const DrawContext& context) {
    DrawState state;
    Material* material = SharedMaterial();
    // A renderer without a material still draws, with the context's default one.
    if (!material) material = &GraphicsContext::Current().DefaultMaterial();
    state.program = material->Program();
    // A material without a shader of its own draws lit by the renderer's light map, when it has one.
    GraphicsContext& graphics = GraphicsContext::Current();
    if (!state.program && graphics.device && graphics.Lightmap(lightmapIndex))
        state.program = &graphics.device->LightmappedProgram();
    state.material = &material->Properties();
    state.layer = SortingLayerId();
    state.order = sortingOrder;
    // The camera looks down negative z in view space, so an object at view z -5 gets depth 5.
    Vector4 view = context.view * Vector4(GetTransform().Position(), 1);
    state.depth = -view.z;  // distance in front of the camera
    return state;
}

const PropertyTable* Renderer::Block() {
    // Starting again from block_ drops whatever the last draw added. The pointer returned is to
    // drawBlock_ itself, so a subclass adds its own values after this call, not before.
    drawBlock_ = block_;
    if (lightmapIndex >= 0) {
        drawBlock_.Set("lightmapScaleOffset", lightmapScaleOffset);
        if (const Texture* map = GraphicsContext::Current().Lightmap(lightmapIndex))
            drawBlock_.Set("lightmap", map);
    }
    return &drawBlock_;
}

}  // namespace Engine
