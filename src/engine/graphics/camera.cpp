/*
 * Turns a camera's settings and its object's placement into matrices, a pixel viewport and
 * conversions between world, viewport and screen points. Enabled cameras are listed with the
 * render system, which draws them and knows which one is drawing. Screen points pass through
 * `PixelRect` to become viewport points, and those through the inverse view and projection to
 * reach the world. Results are computed afresh on each call, so a changed field, transform or
 * target size counts at once.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/graphics/render_system.h"
#include "engine/graphics/render_texture.h"
#include "engine/render/graphics_device.h"
#include "engine/render/projection.h"
#include "engine/scene/transform.h"
#include "engine/window/screen.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("rect", &Camera::rect)
        .Field("postProcessing", &Camera::postProcessing)
        .Field("postProcessMaterial", &Camera::postProcessMaterial)
        .Method("Render", &Camera::Render);
}

// Only enabled cameras stand in the render system's list, so `Main` passes over disabled ones
// without a test of its own.
void Camera::OnEnabled() {
    Component::OnEnabled();
    RenderSystem::Current().AddCamera(*this);
}

void Camera::OnDisabled() {
    Component::OnDisabled();
    RenderSystem::Current().RemoveCamera(*this);
}

Camera* Camera::Main() {
    for (Camera* camera : RenderSystem::Current().Cameras())
        if (camera->GetSceneObject().tag == "MainCamera") return camera;
    return nullptr;
}

Camera* Camera::Current() {
    Camera* drawing = RenderSystem::Current().CurrentCamera();
    return drawing ? drawing : Main();
}

Rect Camera::PixelRect() const {
    Vector2Int target = Screen::State().size;
    if (RenderTexture* texture = targetTexture.Get()) target = texture->Size();
    // The viewport is kept inside the target and at least a pixel wide, whatever `rect` says.
    auto edges = [](float start, float span, int size) {
        // A target of size 0 counts as one pixel, which keeps the bounds of both clamps in the
        // order that `std::clamp` requires.
        auto whole = static_cast<float>(std::max(size, 1));
        // Both edges are rounded, not the width, so neighbouring viewports meet without a gap: on
        // 101 pixels, halves starting at 0 and 0.5 cover 0..51 and 51..101. A start of 1 is held
        // at pixel 100, which leaves one pixel.
        float low = std::clamp(std::round(start * whole), 0.0f, whole - 1);
        float high = std::clamp(std::round((start + span) * whole), low + 1, whole);
        return Vector2(low, high - low);
    };
    Vector2 x = edges(rect.x, rect.width, target.x);
    Vector2 y = edges(rect.y, rect.height, target.y);
    return {x[0], y[0], x[1], y[1]};
}

Vector2Int Camera::PixelSize() const {
    Rect area = PixelRect();
    return {static_cast<int>(area.width), static_cast<int>(area.height)};
}

// `PixelRect` yields at least one pixel a side, so the height is not zero here.
float Camera::Aspect() const {
    Vector2Int size = PixelSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

Matrix4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    Matrix4 placement =
        glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The engine looks along +z; the projections look along -z.
    return glm::scale(Matrix4(1), Vector3(1, 1, -1)) * glm::inverse(placement);
}

Matrix4 Camera::ProjectionMatrix() const {
    float aspect = Aspect();
    if (orthographic) {
        // A half height of 5 at an aspect of 1.6 spans -8..8 across and -5..5 up.
        float h = orthographicSize;
        return OrthographicProjection(-h * aspect, h * aspect, -h, h, nearClipPlane, farClipPlane);
    }
    return PerspectiveProjection(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector4 view = ViewMatrix() * Vector4(world, 1);
    Vector4 clip = ProjectionMatrix() * view;
    // A w of 0 has no finite projection; dividing by 1 instead avoids infinities.
    float w = clip.w != 0 ? clip.w : 1;
    // Depth comes from view space, where points in front have negative z, so it stays a linear
    // distance instead of a clip depth.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The point at distance z along the ray through the viewport point.
    Matrix4 inverse = glm::inverse(ViewProjection());
    Vector2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
    Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
    Vector3 a = Vector3(nearPoint) / nearPoint.w;
    Vector3 b = Vector3(farPoint) / farPoint.w;
    Vector3 forward = GetTransform().Forward();
    // The depth gained from a to b. Without any, no other depth can be reached and the division
    // below would be by zero.
    float along = glm::dot(b - a, forward);
    if (along == 0) return a;
    float startDepth = glm::dot(a - GetTransform().Position(), forward);
    // With clip planes at 0.3 and 1000, a z of 10 lies (10 - 0.3) / 999.7, or about 0.0097, of the
    // way from a to b. Depths outside the planes extend the same line.
    return a + (b - a) * ((viewport.z - startDepth) / along);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Rect area = PixelRect();
    return {area.x + viewport.x * area.width, area.y + viewport.y * area.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect area = PixelRect();
    return ViewportToWorldPoint(
        {(screen.x - area.x) / area.width, (screen.y - area.y) / area.height, screen.z});
}

// The ray starts on the near plane, not at the camera. Equal clip distances give a zero direction,
// which cannot be normalised, so the camera's forward stands in.
Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, farClipPlane});
    Vector3 direction = farPoint - nearPoint;
    float length = glm::length(direction);
    return {nearPoint, length > 0 ? direction / length : GetTransform().Forward()};
}

void Camera::Render() { RenderSystem::Current().RenderCamera(*this); }

}  // namespace Engine
