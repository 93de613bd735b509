#pragma once

#include <cstdint>
#include <vector>

#include "base/animation_curve.h"
#include "base/gradient.h"
#include "engine/graphics/renderer.h"

namespace Engine {

class Camera;
class Mesh;

/// A ribbon left behind its moving object. A point is laid wherever the object has gone
/// `minVertexDistance` past the last one, and each point fades out of the trail `time` seconds of
/// game time after it was laid; the ribbon runs from those points to the object itself and faces
/// the camera that draws it. Along the trail, from the object (0) to a point `time` old (1),
/// `widthCurve` times `widthMultiplier` gives its width in world units and `colorGradient` its
/// colour, times the material's main texture stretched from end to end.
class TrailRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    Bounds GetBounds() override;
    void Draw(DrawContext& context) override;

    /// Forgets every point: the trail starts again from where its object is.
    void Clear();
    /// Writes the ribbon as it stands, facing `camera`, into `mesh`: where it is in the world with
    /// `useTransform`, else relative to its object's position.
    void BakeMesh(Mesh& mesh, const Camera& camera, bool useTransform = false);
    /// The points laid so far that have not faded out, oldest first.
    int PositionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    float time = 5;  // seconds a point stays
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;  // off: no points are laid, and those laid fade out as usual

protected:
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    struct Point {
        Vector3 position;
        double laid;  // game time
    };
    /// The corners of the ribbon, two for each point and the object (left, then right), oldest
    /// first, with the fraction along the trail of each pair; none for fewer than two.
    void BuildRibbon(const Camera& camera);
    /// Drops the points older than `time`.
    void Age(double now);
    std::uint32_t PackedColorAt(float fraction) const;

    std::vector<Point> points_;  // oldest first
    std::vector<Vector3> corners_;
    std::vector<float> along_;
};

}  // namespace Engine
