/*
 * Converts between screen fractions, pixels and canvas units, and lays out interface elements by
 * anchors alone. Both conversions and ToScreenBounds take the screen size through ScreenSize,
 * which reads it anew on every call, so results follow a change of resolution. The text overload
 * of Initialize goes through the rectangle overload first and then sets the font fitting.
 */
#include "foundation/extensions/ui_extensions.h"

#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"

namespace Ostrello::ExtensionMethods {
namespace {

Engine::Vector2 ScreenSize() { return Engine::Vector2(Engine::Screen::State().size); }

}  // namespace

Engine::Rect PixelValues(const Engine::Rect& fractions) {
    const Engine::Vector2 screen = ScreenSize();
    return {fractions.x * screen.x, fractions.y * screen.y, fractions.width * screen.x,
            fractions.height * screen.y};
}

Engine::Vector2 ScreenPercentageValues(Engine::Vector2 pixels) { return pixels / ScreenSize(); }

Engine::Rect ToScreenBounds(const Engine::RectTransform& rect) {
    const auto* canvas = rect.GetSceneObject().GetComponentInParent<Engine::Canvas>();
    if (!canvas) throw std::invalid_argument(rect.GetSceneObject().name + " is on no canvas");
    const Engine::Vector2 canvasSize = canvas->GetSceneObject().GetComponent<Engine::RectTransform>()->Size();
    const Engine::Vector2 screen = ScreenSize();
    // Anchors count as fractions of the canvas. On a canvas 800 wide, anchor 0.25 and offset 10
    // give corner 210, which on a screen 1600 wide becomes pixel 420.
    const Engine::Vector2 corner = rect.OffsetMin() + (rect.AnchorMin() * canvasSize);
    const Engine::Vector2 size = rect.Size();
    return {corner.x / canvasSize.x * screen.x, corner.y / canvasSize.y * screen.y,
            size.x / canvasSize.x * screen.x, size.y / canvasSize.y * screen.y};
}

void Initialize(Engine::RectTransform& rect, const Engine::Rect& anchors) {
    rect.SetAnchorMin({anchors.x, anchors.y});
    rect.SetAnchorMax({anchors.x + anchors.width, anchors.y + anchors.height});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

void Initialize(Engine::Text& text, const Engine::Rect& anchors) {
    Initialize(text.GetRectTransform(), anchors);
    text.bestFit = true;
    text.minSize = 1;
    text.maxSize = 100;
    text.font = "Arial.ttf";
}

}  // namespace Ostrello::ExtensionMethods
