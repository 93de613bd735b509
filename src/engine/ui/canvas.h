#pragma once

#include <cstdint>

#include "base/rect.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;
class RectTransform;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, WorldSpace };

/// The root of an interface: the elements under it are drawn in hierarchy order, over all cameras
/// (a screen overlay, whose units are the scaler's layout units) or by the cameras in the world. A
/// canvas under another draws as part of it unless it overrides the sorting.
class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    bool IsRootCanvas() const;
    /// The canvas that decides drawing and scale: this one or the topmost above it.
    Canvas& RootCanvas();
    /// The mode of the root canvas.
    RenderMode GetRenderMode();
    /// Screen pixels per canvas unit, from the scaler (1 without one).
    float ScaleFactor();
    /// Where the canvas lies on the screen, in pixels from the bottom left (screen canvases).
    Rect PixelRect();
    /// Whether it is drawn in the sorting of canvases rather than inside its parent canvas.
    bool DrawsSeparately() const { return IsRootCanvas() || overrideSorting; }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;          // canvases draw from low to high; overlays after the world
    bool overrideSorting = false;  // a nested canvas drawn by its own sorting order
    Ref<Camera> worldCamera;       // world canvases: the camera for pointer hits (none: the main one)

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace Engine
