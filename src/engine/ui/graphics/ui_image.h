#pragma once

#include <cstdint>

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

class Sprite;
class Texture2D;

enum class ImageType : std::uint8_t { Simple, Sliced, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };

/// Draws a sprite over the element's rectangle: stretched, nine-sliced by the sprite's border
/// (the corners keep their size), or filled part of the way (a bar or a pie). Without a sprite
/// it is a plain tinted rectangle.
class UiImage : public Graphic, public ILayoutSource, public ILayoutInput {
public:
    static void Describe(TypeBuilder<UiImage>& type);

    void PopulateMesh(UiMesh& mesh, Color tint, float pixelsPerUnit) override;
    const Texture* MainTexture() override;
    /// The sprite's own size in canvas units.
    Vector2 NativeSize();
    /// Sizes the rectangle to the sprite.
    void SetNativeSize();
    /// The sprite's size is its preferred size.
    void GetLayoutSizes(int axis, LayoutSizes& sizes) override;
    bool TakeLayoutSettings() override;

    Ref<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;  // simple and filled: the sprite keeps its shape, centred
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0..1
    /// Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
    /// 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    float pixelsPerUnitMultiplier = 1;  // sliced: larger makes the borders thinner

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct SizeSettings {
        ImageType type;
        Vector2 nativeSize;
        friend bool operator==(const SizeSettings&, const SizeSettings&) = default;
    };
    Rect DrawnRect();
    void AddSliced(UiMesh& mesh, Color tint);
    void AddFilled(UiMesh& mesh, Rect area, Vector4 uv, Color tint);

    SizeSettings seen_{};
};

/// Draws any texture (a render texture, a photo) over the element, through a part of it.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    void PopulateMesh(UiMesh& mesh, Color tint, float pixelsPerUnit) override;
    const Texture* MainTexture() override;

    Ref<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};  // the part drawn, 0..1 from the texture's bottom left
};

}  // namespace Engine
