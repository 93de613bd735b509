#pragma once

#include <cstdint>

#include "base/color.h"
#include "base/maths.h"
#include "base/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Material;
class RenderTexture;

enum class CameraClearFlags : std::uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A ray from a point in a direction of unit length.
struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// Sees the scene from its object's placement, looking along the object's forward (+z), and draws
/// the renderers on the layers of its culling mask into the window or its target texture.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* Main();
    /// The camera drawing right now, or else the main camera.
    static Camera* Current();

    float Aspect() const;
    /// The part of its target it draws into (`rect` of the window or its target texture), in whole
    /// pixels from the bottom left.
    Rect PixelRect() const;
    /// The size of what it draws into, in pixels.
    Vector2Int PixelSize() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    /// Pixels from the bottom left of the target (not of its viewport), with z the distance in front
    /// of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// 0..1 across the camera's viewport, with z the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws now into its target texture (or the window), whatever else the frame does.
    void Render();

    bool orthographic = true;
    float orthographicSize = 5;  // half the height seen, in world units
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;       // cameras draw from low depth to high
    int cullingMask = -1;  // a bit per layer
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    Ref<RenderTexture> targetTexture;
    Rect rect{0, 0, 1, 1};  // the viewport: the part of the target drawn into, 0..1 from its bottom left
    /// After drawing, the picture passes through this material's program (a full-screen pass).
    bool postProcessing = false;
    Ref<Material> postProcessMaterial;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
