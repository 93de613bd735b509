/*
 * Computes pixels per canvas unit from the screen size, by comparing it with the reference
 * resolution on each axis.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // The floor keeps the result above zero, since the canvas system divides the screen size by
    // it.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(scaleFactor, 1e-4f);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Between the two fits on a log scale, so that halfway between twice and half is one.
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::exp2(std::min(byWidth, byHeight));
        case ScreenMatchMode::Shrink:
            return std::exp2(std::max(byWidth, byHeight));
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080x1920 reference and a 2160x1920 screen, byWidth is 1 and byHeight 0: a match of
    // 0.5 gives 2^0.5, about 1.41, where Expand gives 1 and Shrink 2.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace Engine
