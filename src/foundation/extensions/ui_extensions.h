#pragma once

#include "base/maths.h"
#include "base/rect.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

// Operations on screen rectangles and interface layout.
namespace Ostrello::ExtensionMethods {

/// A rectangle in fractions of the screen, in pixels.
Engine::Rect PixelValues(const Engine::Rect& fractions);
/// A point in pixels, in fractions of the screen.
Engine::Vector2 ScreenPercentageValues(Engine::Vector2 pixels);
/// The element's rectangle in screen pixels, measured against the nearest canvas above it;
/// `std::invalid_argument` when it is on no canvas.
Engine::Rect ToScreenBounds(const Engine::RectTransform& rect);
/// Makes the element fill exactly that fraction of its parent: anchors at the rectangle's
/// corners, offsets zero.
void Initialize(Engine::RectTransform& rect, const Engine::Rect& anchors);
/// The same for the text's element; then best fit from 1 to 100 in the built-in font.
void Initialize(Engine::Text& text, const Engine::Rect& anchors);

}  // namespace Ostrello::ExtensionMethods
