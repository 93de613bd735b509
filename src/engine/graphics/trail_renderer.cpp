/*
 * Lays timed points behind a moving object and turns them into a ribbon that faces a camera. Late
 * in each frame old points are dropped and a new one may be laid. Drawing and baking both begin
 * with BuildRibbon, which refills the shared corners_ and along_ for the camera given; their
 * contents hold only until the next build, so neither may be read for another camera.
 */
#include "engine/graphics/trail_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnabled() {
    Renderer::OnEnabled();
    // A trail switched off and on again does not join the place it left to where it is now.
    Clear();
}

void TrailRenderer::Clear() { points_.clear(); }

Vector3 TrailRenderer::GetPosition(int index) const {
    // The index is checked: one past the end throws std::out_of_range, and so does a negative one,
    // which the cast makes huge.
    return points_.at(static_cast<std::size_t>(index)).position;
}

void TrailRenderer::Age(double now) {
    // Points are in the order they were laid, so the first one young enough ends the stale run.
    // With `time` 5 and `now` 12, those laid before 7 go; if none is young enough, all go.
    auto fresh = std::find_if(points_.begin(), points_.end(),
                              [&](const Point& point) { return now - point.laid <= time; });
    points_.erase(points_.begin(), fresh);
}

void TrailRenderer::OnLateFrame() {
    // Late in the frame, so that the object has made this frame's move.
    double now = Time::GameTime();
    // Done before the test of `emitting`, so that a trail no longer emitting still fades out.
    Age(now);
    if (!emitting) return;
    Vector3 here = GetTransform().Position();
    // Measured from the last point laid, not from last frame's place, so slow movement adds up: at
    // 0.04 a frame and a spacing of 0.1, a point comes on the third frame.
    if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

void TrailRenderer::BuildRibbon(const Camera& camera) {
    corners_.clear();
    along_.clear();
    double now = Time::GameTime();
    Vector3 head = GetTransform().Position();
    std::size_t count = points_.size() + 1;  // the object is the newest end
    // With no points there is only the object; both arrays stay empty, which callers take as
    // nothing to draw.
    if (count < 2) return;
    auto at = [&](std::size_t i) { return i < points_.size() ? points_[i].position : head; };
    const Transform& eye = camera.GetTransform();
    // The side to use if the very first pair has no usable direction of its own.
    Vector3 side{0, 1, 0};
    for (std::size_t i = 0; i < count; ++i) {
        // A point laid 2 seconds ago with `time` 5 gets 0.4, and the object itself gets 0. The
        // test of `time` avoids dividing by zero.
        float fraction = i < points_.size() && time > 0
                             ? static_cast<float>(std::clamp((now - points_[i].laid) / time, 0.0, 1.0))
                             : 0.0f;
        Vector3 point = at(i);
        // Runs from the previous point to the next, which smooths the corners; at either end the
        // point itself stands in for the missing neighbour.
        Vector3 tangent = at(std::min(i + 1, count - 1)) - at(i > 0 ? i - 1 : 0);
        // An orthographic camera sees every point along the same direction; for a perspective one
        // the direction depends on the point.
        Vector3 toEye = camera.orthographic ? -eye.Forward() : eye.Position() - point;
        Vector3 across = glm::cross(tangent, toEye);
        // Where the trail doubles back on itself or points at the eye, it keeps the last side.
        if (glm::dot(across, across) > 1e-12f) side = glm::normalize(across);
        float halfWidth = widthCurve.Evaluate(fraction) * widthMultiplier * 0.5f;
        corners_.push_back(point - side * halfWidth);
        corners_.push_back(point + side * halfWidth);
        along_.push_back(fraction);
    }
}

std::uint32_t TrailRenderer::PackedColorAt(float fraction) const {
    Color color = colorGradient.Evaluate(fraction);
    return PackColor({color.r, color.g, color.b, color.a});
}

void TrailRenderer::Draw(DrawContext& context) {
    BuildRibbon(context.camera);
    if (along_.size() < 2) return;
    DrawState state = BaseState(context);
    state.block = Block();
    // Pairs bound the quads, so 4 pairs make 3 quads.
    auto segments = static_cast<int>(along_.size() - 1);
    std::span<QuadVertex> quads = context.queue.AddQuads(state, segments);
    for (std::size_t i = 0; i + 1 < along_.size(); ++i) {
        std::uint32_t older = PackedColorAt(along_[i]);
        std::uint32_t newer = PackedColorAt(along_[i + 1]);
        // Pair i has its corners at 2i and 2i + 1. The four go round the quad: older left, newer
        // left, newer right, older right.
        QuadVertex* out = &quads[i * 4];
        out[0] = {corners_[i * 2], {along_[i], 1}, older};
        out[1] = {corners_[i * 2 + 2], {along_[i + 1], 1}, newer};
        out[2] = {corners_[i * 2 + 3], {along_[i + 1], 0}, newer};
        out[3] = {corners_[i * 2 + 1], {along_[i], 0}, older};
    }
}

void TrailRenderer::BakeMesh(Mesh& mesh, const Camera& camera, bool useTransform) {
    BuildRibbon(camera);
    mesh.Clear();
    Vector3 origin = useTransform ? Vector3(0) : GetTransform().Position();
    for (std::size_t i = 0; i < along_.size(); ++i) {
        Color color = colorGradient.Evaluate(along_[i]);
        for (int edge = 0; edge < 2; ++edge) {
            mesh.vertices.push_back(corners_[i * 2 + static_cast<std::size_t>(edge)] - origin);
            mesh.colors.push_back(color);
            mesh.uv.emplace_back(along_[i], edge == 0 ? 1.0f : 0.0f);
        }
        // The first pair has no earlier one to join. At i = 1, `left` is 2 and the triangles are
        // 0, 2, 3 and 0, 3, 1.
        if (i == 0) continue;
        int left = static_cast<int>(i * 2);
        mesh.triangles.insert(mesh.triangles.end(), {left - 2, left, left + 1, left - 2, left + 1, left - 1});
    }
    mesh.RecalculateBounds();
    mesh.MarkChanged();
}

Bounds TrailRenderer::GetBounds() {
    // Starts as a point at the object, so the bounds are valid with no points laid and take in the
    // ribbon's newest end.
    Bounds bounds{GetTransform().Position(), Vector3(0)};
    for (const Point& point : points_) bounds.Encapsulate(point.position);
    // The ribbon reaches half its widest key's width past its points.
    float widest = 0;
    // Absolute values, since a negative width swaps the edges but reaches just as far.
    for (const Keyframe& key : widthCurve.Keys()) widest = std::max(widest, std::abs(key.value));
    bounds.extents += Vector3(widest * std::abs(widthMultiplier) * 0.5f);
    return bounds;
}

}  // namespace Engine
