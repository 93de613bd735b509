#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Clips everything under its element to the element's rectangle (a scissor rectangle on the
/// screen), and the pointer with it; its own graphic is drawn unless hidden.
class Mask : public Component {
public:
    static void Describe(TypeBuilder<Mask>& type);

    bool showMaskGraphic = true;
};

/// Clips everything under its element to the element's rectangle, needing no graphic of its own.
class RectMask2D : public Component {
public:
    static void Describe(TypeBuilder<RectMask2D>& type);
};

}  // namespace Engine
