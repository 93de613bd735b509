#pragma once

#include <cstdint>

#include "base/maths.h"
#include "engine/scene/component.h"

namespace Engine {

enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };
/// How a screen of another shape than the reference is fitted: by `matchWidthOrHeight`; whole, with
/// room to spare on one side (`Expand`); or filled, cut on one side (`Shrink`).
enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };

/// Sizes a screen canvas: a layout of `referenceResolution` units stretched to the screen, matching
/// its width, its height or between them, fitting it whole or filling it, or a constant number of
/// pixels per unit.
class CanvasScaler : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    /// Pixels per canvas unit for a screen of `screen` pixels.
    float ScaleFor(Vector2 screen) const;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0: match the width, 1: the height, between on a log scale
    float scaleFactor = 1;         // pixels per unit with a constant pixel size
};

}  // namespace Engine
