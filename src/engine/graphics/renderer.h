#pragma once

#include <memory>
#include <string>

#include "base/bounds.h"
#include "base/maths.h"
#include "engine/render/draw_queue.h"
#include "engine/render/property_table.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class Material;

/// What a renderer needs to add its draws for one camera.
struct DrawContext {
    DrawQueue& queue;
    const Camera& camera;
    Matrix4 view;
    Matrix4 viewProjection;

    /// Whether any of a world-space box may show in the camera's view: false only when the whole
    /// box lies beyond one side of it, so what is left out would have drawn no pixel.
    bool Sees(const Bounds& box) const;
};

/// The base of everything that draws a scene object: its material, its place in the sorting
/// (layer by name, then order), and an optional block of values that override the material's.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);
    Renderer();
    ~Renderer() override;

    /// The material drawn with; a renderer's own copy of the shared one once asked for.
    Material* SharedMaterial() const;
    Material& GetMaterial();
    /// Draws with `material`, shared, from now on: any copy of its own is let go.
    void SetSharedMaterial(Material* material);
    void SetPropertyBlock(const PropertyTable& block) {
        block_ = block;
        hasBlock_ = true;
    }
    const PropertyTable& GetPropertyBlock() const { return block_; }
    void ClearPropertyBlock() {
        block_.Clear();
        hasBlock_ = false;
    }
    bool HasPropertyBlock() const { return hasBlock_; }
    int SortingLayerId() const;

    /// World-space bounds of what it draws.
    virtual Bounds GetBounds();
    /// Adds this renderer's draws for one camera.
    virtual void Draw(DrawContext& context) = 0;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Ref<Material> sharedMaterial;
    /// The scene's light map it is lit by (`GraphicsContext::lightmaps`), or -1 for none; it is read
    /// through the mesh's second texture coordinates, scaled by xy and offset by zw.
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// The draw state every renderer starts from: program, material, sorting and the depth.
    DrawState BaseState(const DrawContext& context);
    /// The property block with lightmap values, when the renderer has any.
    const PropertyTable* Block();
    /// The box around `local` once it is placed in the world by `localToWorld`.
    static Bounds WorldBounds(const Bounds& local, const Matrix4& localToWorld);

    PropertyTable drawBlock_;  // what Block() hands out, rebuilt per draw

private:
    std::unique_ptr<Material> ownMaterial_;
    PropertyTable block_;
    bool hasBlock_ = false;
};

}  // namespace Engine
