#include "engine/ui/graphics/ui_image.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_2d.h"
#include "engine/ui/layout/layout_pass.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Sprite units (pixels, or layout units of vector art) per canvas unit at 100 pixels per unit.
constexpr float ReferencePixelsPerUnit = 100;

Vector2 Mix(Vector2 a, Vector2 b, Vector2 t) { return a + (b - a) * t; }

// uv of a point of `area`, mapped onto the uv rectangle (left, top, right, bottom).
Vector2 UvAt(Rect area, Vector4 uv, Vector2 point) {
    Vector2 t = (point - area.Min()) / Vector2(area.width, area.height);
    return Mix({uv.x, uv.w}, {uv.z, uv.y}, t);
}

}  // namespace

void UiImage::Describe(TypeBuilder<UiImage>& type) {
    type.Field("sprite", &UiImage::sprite)
        .Field("type", &UiImage::type)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &UiImage::pixelsPerUnitMultiplier)
        .Method("SetNativeSize", &UiImage::SetNativeSize);
}

const Texture* UiImage::MainTexture() {
    Sprite* picture = sprite.Get();
    return picture ? picture->Source().GpuTexture() : nullptr;
}

Vector2 UiImage::NativeSize() {
    Sprite* picture = sprite.Get();
    if (!picture) return {0, 0};
    Rect part = picture->SourceRect();
    return Vector2(part.width, part.height) * (ReferencePixelsPerUnit / picture->pixelsPerUnit);
}

void UiImage::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

void UiImage::GetLayoutSizes(int axis, LayoutSizes& sizes) {
    if (type == ImageType::Sliced) return;  // a panel stretches to whatever it is given
    sizes.preferred = std::max(sizes.preferred, NativeSize()[axis]);
}

bool UiImage::TakeLayoutSettings() { return Note(seen_, {type, NativeSize()}); }

void UiImage::OnEnabled() {
    Graphic::OnEnabled();
    LayoutPass::SetDirty();
}

void UiImage::OnDisabled() {
    Graphic::OnDisabled();
    LayoutPass::SetDirty();
}

Rect UiImage::DrawnRect() {
    Rect area = GetRectTransform().GetRect();
    Vector2 native = NativeSize();
    if (!preserveAspect || native.x <= 0 || native.y <= 0 || area.width <= 0 || area.height <= 0) return area;
    float scale = std::min(area.width / native.x, area.height / native.y);
    Vector2 size = native * scale;
    Vector2 corner = area.Min() + (Vector2(area.width, area.height) - size) * 0.5f;
    return {corner.x, corner.y, size.x, size.y};
}

void UiImage::PopulateMesh(UiMesh& mesh, Color tint, float /*pixelsPerUnit*/) {
    Sprite* picture = sprite.Get();
    Vector4 uv = picture ? picture->SourceUv() : Vector4(0, 0, 1, 1);
    if (type == ImageType::Sliced && picture && picture->border != Vector4(0)) {
        AddSliced(mesh, tint);
        return;
    }
    Rect area = DrawnRect();
    if (type == ImageType::Filled) {
        AddFilled(mesh, area, uv, tint);
        return;
    }
    mesh.AddRect(area.Min(), area.Max(), uv, tint);
}

void UiImage::AddSliced(UiMesh& mesh, Color tint) {
    Sprite& picture = *sprite;
    Rect area = GetRectTransform().GetRect();
    Rect source = picture.SourceRect();
    Vector4 uv = picture.SourceUv();
    float unit = ReferencePixelsPerUnit / picture.pixelsPerUnit / std::max(pixelsPerUnitMultiplier, 1e-3f);
    Vector4 border = picture.border * unit;  // left, bottom, right, top in canvas units
    // Borders wider than the element shrink in proportion so that they meet.
    float scale = 1;
    if (border.x + border.z > area.width) scale = std::min(scale, area.width / (border.x + border.z));
    if (border.y + border.w > area.height) scale = std::min(scale, area.height / (border.y + border.w));
    border *= scale;
    Vector2 low = area.Min();
    float xs[4] = {low.x, low.x + border.x, low.x + area.width - border.z, low.x + area.width};
    float ys[4] = {low.y, low.y + border.y, low.y + area.height - border.w, low.y + area.height};
    float us[4] = {uv.x, uv.x + (uv.z - uv.x) * picture.border.x / source.width,
                   uv.z - (uv.z - uv.x) * picture.border.z / source.width, uv.z};
    // Texture rows run from the top: v of the bottom edge is uv.w.
    float vs[4] = {uv.w, uv.w + (uv.y - uv.w) * picture.border.y / source.height,
                   uv.y - (uv.y - uv.w) * picture.border.w / source.height, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            mesh.AddRect({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                         {us[column], vs[row + 1], us[column + 1], vs[row]}, tint);
}

void UiImage::AddFilled(UiMesh& mesh, Rect area, Vector4 uv, Color tint) {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Vector2 min = area.Min();
    Vector2 max = area.Max();
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Vector2 low = min;
        Vector2 high = max;
        float span = max[axis] - min[axis];
        if (fillOrigin == 0)
            high[axis] = min[axis] + span * amount;
        else
            low[axis] = max[axis] - span * amount;
        Vector2 uvLow = UvAt(area, uv, low);
        Vector2 uvHigh = UvAt(area, uv, high);
        mesh.AddRect(low, high, {uvLow.x, uvHigh.y, uvHigh.x, uvLow.y}, tint);
        return;
    }
    // A pie from the centre, swept from the origin's side. Angles are measured in the square
    // the rectangle is stretched from, so a quarter of the amount reaches the next side's middle.
    constexpr float Pi = 3.14159265358979f;
    const float starts[4] = {-Pi / 2, 0, Pi / 2, Pi};
    float start = starts[std::clamp(fillOrigin, 0, 3)];
    float sweep = amount * 2 * Pi * (fillClockwise ? -1.0f : 1.0f);
    Vector2 centre = (min + max) * 0.5f;
    Vector2 half = (max - min) * 0.5f;
    auto edge = [&](float angle) {
        Vector2 direction{std::cos(angle), std::sin(angle)};
        float reach = std::max(std::abs(direction.x), std::abs(direction.y));
        return centre + direction / reach * half;
    };
    // Breaks at every corner (odd multiples of 45 degrees), so each piece is a straight edge.
    std::vector<float> stops{start};
    float end = start + sweep;
    float direction = sweep < 0 ? -1.0f : 1.0f;
    float quarter = Pi / 2;
    float steps = (start - Pi / 4) / quarter;
    float corner = Pi / 4 + quarter * (direction > 0 ? std::floor(steps) + 1 : std::ceil(steps) - 1);
    for (; (corner - end) * direction < 0; corner += quarter * direction) stops.push_back(corner);
    stops.push_back(end);
    for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
        Vector2 a = edge(stops[i]);
        Vector2 b = edge(stops[i + 1]);
        // Anticlockwise corners keep the face towards the camera.
        if (direction < 0) std::swap(a, b);
        mesh.AddQuad({centre, a, b, b},
                     {UvAt(area, uv, centre), UvAt(area, uv, a), UvAt(area, uv, b), UvAt(area, uv, b)}, tint);
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

const Texture* RawImage::MainTexture() {
    Texture2D* picture = texture.Get();
    return picture ? picture->GpuTexture() : nullptr;
}

void RawImage::PopulateMesh(UiMesh& mesh, Color tint, float /*pixelsPerUnit*/) {
    const Rect& area = GetRectTransform().GetRect();
    // Picture rows run from the top, so the rectangle's bottom is v = 1 - y; what a camera drew
    // runs from the bottom.
    Vector4 uv{uvRect.x, 1 - (uvRect.y + uvRect.height), uvRect.x + uvRect.width, 1 - uvRect.y};
    if (texture && texture->RowsFromBottom())
        uv = {uvRect.x, uvRect.y + uvRect.height, uvRect.x + uvRect.width, uvRect.y};
    mesh.AddRect(area.Min(), area.Max(), uv, tint);
}

}  // namespace Engine
