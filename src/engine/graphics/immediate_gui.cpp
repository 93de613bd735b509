/*
 * Collects labels from registered painters and draws them in one submission per pass. `Paint`
 * calls the painters in depth order, `Label` lays out their text into a shared queue, and the
 * queue is then submitted with a projection in target pixels. Labels count only while `Paint` is
 * running the painters, since `painting_` is null at other times.
 */
#include "engine/graphics/immediate_gui.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/graphics/graphics_context.h"
#include "engine/graphics/material.h"
#include "engine/render/font_face.h"
#include "engine/render/graphics_device.h"
#include "engine/render/projection.h"
#include "engine/render/sprite_batcher.h"
#include "engine/scene/world.h"

namespace Engine {

void GuiStyle::Describe(TypeBuilder<GuiStyle>& type) {
    type.Field("fontSize", &GuiStyle::fontSize)
        .Field("textColor", &GuiStyle::textColor)
        .Field("alignment", &GuiStyle::alignment)
        .Field("wordWrap", &GuiStyle::wordWrap);
}

ImmediateGui& ImmediateGui::Current() { return World::Current().RunStatic<ImmediateGui>(); }

void ImmediateGui::Add(IGuiPainter& painter, int depth) {
    auto found = std::find_if(painters_.begin(), painters_.end(),
                              [&](const Entry& entry) { return entry.painter == &painter; });
    if (found != painters_.end()) {
        found->depth = depth;
        return;
    }
    // The first painter puts this object on the render system's overlay list and the removal of
    // the last takes it off; `registered_` keeps that to one entry.
    painters_.push_back({&painter, depth});
    if (!registered_) {
        RenderSystem::Current().AddOverlay(*this);
        registered_ = true;
    }
}

void ImmediateGui::Remove(IGuiPainter& painter) {
    std::erase_if(painters_, [&](const Entry& entry) { return entry.painter == &painter; });
    if (painters_.empty() && registered_) {
        RenderSystem::Current().RemoveOverlay(*this);
        registered_ = false;
    }
}

void ImmediateGui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!painting_ || text.empty() || style.fontSize <= 0) return;
    FontFace* face = GraphicsContext::Current().Font(false, static_cast<float>(style.fontSize));
    if (!face) return;
    auto corner = static_cast<int>(style.alignment);
    TextStyle layout;
    layout.size = static_cast<float>(style.fontSize);
    layout.wrap = style.wordWrap;
    // Relies on `TextAnchor` counting row by row from the upper left, three to a row: a value of 5
    // gives column 2 and row 1.
    layout.alignment = static_cast<TextAlignment>(corner % 3);
    layout.verticalAlignment = static_cast<VerticalAlignment>(corner / 3);
    TextLayout laidOut = LayOutText(*face, text, {rect.width, rect.height}, layout);
    const Texture* atlas = &face->GetTexture();
    // The draw state points at this table. References into an `unordered_map` survive insertions,
    // so a label with another atlas does not disturb it.
    PropertyTable& block = blocks_[atlas];
    block.Set("mainTexture", atlas);
    DrawState state;
    state.material = &GraphicsContext::Current().DefaultMaterial().Properties();
    state.block = &block;
    SpriteBatcher batcher(queue_);
    batcher.SetState(state);
    // Labels are placed from the top; the target's pixels count from the bottom.
    auto height = static_cast<float>(painting_->TargetSize().y);
    const Color& color = style.textColor;
    // On a target 1080 high, a label at y 10 with height 20 gets its bottom edge at 1050.
    batcher.DrawText(laidOut, {rect.x, height - rect.y - rect.height}, {color.r, color.g, color.b, color.a});
}

void ImmediateGui::Paint(GraphicsDevice& device) {
    // Iterating over a copy lets a painter call `Add` or `Remove` from `OnGui`. One removed during
    // the pass may still be called, so it must live until the pass ends.
    order_.assign(painters_.begin(), painters_.end());
    std::stable_sort(order_.begin(), order_.end(),
                     [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
    queue_.Clear();
    painting_ = &device;
    for (const Entry& entry : order_) {
        // A painter that throws is reported and the rest still draw; labels it queued before
        // failing stay.
        try {
            entry.painter->OnGui(*this);
        } catch (const std::exception& error) {
            World::Current().ReportFailure(nullptr, std::string("drawing a label: ") + error.what());
        }
    }
    painting_ = nullptr;
    if (queue_.Commands().empty()) return;
    Vector2 size(device.TargetSize());
    // Copied so that the pixel projection does not overwrite `viewProjection` in the shared
    // globals.
    globals_ = GraphicsContext::Current().globals;
    globals_.Set("viewProjection", OrthographicProjection(0, size.x, 0, size.y, -1000, 1000));
    device.Submit(queue_, globals_);
}

}  // namespace Engine
