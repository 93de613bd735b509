#include "playtest/layout_check.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/graphics/graphics_context.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/graphics/ui_mesh.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "playtest/screen_box.h"

namespace Playtest {
namespace {

// Pixels by which a text may pass an edge: the antialiased rim of a glyph.
constexpr float Slack = 1.5f;

// The alpha of the groups above an object, as the canvas multiplies them.
float GroupAlpha(const Engine::SceneObject& object) {
    float alpha = 1;
    for (const Engine::SceneObject* at = &object; at; at = at->Parent()) {
        const auto* group = at->GetComponent<Engine::CanvasGroup>();
        if (!group || !group->IsActiveAndEnabled()) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

// The panel that a text is drawn on: the nearest sliced picture above it.
Engine::SceneObject* CardOf(const Engine::SceneObject& object) {
    for (Engine::SceneObject* at = object.Parent(); at; at = at->Parent()) {
        const auto* image = at->GetComponent<Engine::UiImage>();
        if (image && image->IsActiveAndEnabled() && image->sprite &&
            image->type == Engine::ImageType::Sliced && image->color.a > 0)
            return at;
    }
    return nullptr;
}

bool Inside(const ScreenBox& inner, const ScreenBox& outer) {
    return inner.left >= outer.left - Slack && inner.right <= outer.right + Slack &&
           inner.bottom >= outer.bottom - Slack && inner.top <= outer.top + Slack;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return std::min(a.right, b.right) - std::max(a.left, b.left) > Slack &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > Slack;
}

std::string Describe(const ScreenBox& box) {
    std::ostringstream out;
    out << '(' << std::lround(box.left) << ',' << std::lround(box.bottom) << ")-(" << std::lround(box.right)
        << ',' << std::lround(box.top) << ')';
    return out.str();
}

struct PlacedText {
    Engine::Text* text;
    ScreenBox glyphs;  // the box of its drawn glyphs, in pixels from the bottom left
};

}  // namespace

std::vector<std::string> CheckTextLayout(Engine::World& world) {
    std::vector<std::string> problems;
    if (!Engine::GraphicsContext::Current().device) {
        problems.emplace_back("no graphics device to lay the texts out with");
        return problems;
    }
    const ScreenBox screen{0, 0, static_cast<float>(Engine::Screen::Width()),
                           static_cast<float>(Engine::Screen::Height())};
    std::map<Engine::SceneObject*, std::vector<PlacedText>> byCard;
    Engine::UiMesh scratch;
    for (Engine::Text* text : world.FindObjectsOfType<Engine::Text>()) {
        if (!text->IsActiveAndEnabled() || text->text.empty() || text->color.a <= 0) continue;
        Engine::SceneObject& object = text->GetSceneObject();
        Engine::Canvas* canvas = text->GetCanvas();
        if (!canvas || canvas->RootCanvas().renderMode != Engine::RenderMode::ScreenSpaceOverlay) continue;
        if (GroupAlpha(object) <= 0) continue;
        ScreenBox box;
        const Engine::Rect& area = text->GetRectTransform().GetRect();
        if (!ScreenBoxOf(object, box) || area.width <= 0 || area.height <= 0) continue;
        // Laid out as drawing lays it out, at the screen's pixels for each canvas unit.
        scratch.Clear();
        text->PopulateMesh(scratch, Engine::Color::White, canvas->ScaleFactor());
        const Engine::TextLayout& layout = text->Layout();
        if (layout.glyphs.empty()) continue;
        const std::string name = "'" + text->text + "' (" + object.Path() + ")";
        // Lines that pass the box's width, or a word broken to keep within it; a line height that
        // passes the box's height is a fault only where its glyphs meet something, below.
        if (layout.extent.x > area.width + 0.5f || layout.brokeWord) {
            std::ostringstream sizes;
            sizes << std::lround(layout.extent.x) << 'x' << std::lround(layout.extent.y) << " in "
                  << std::lround(area.width) << 'x' << std::lround(area.height) << " units";
            problems.push_back(name + " does not fit its box: " + sizes.str());
        }
        const float scaleX = (box.right - box.left) / area.width;
        const float scaleY = (box.top - box.bottom) / area.height;
        ScreenBox glyphs{1e9f, 1e9f, -1e9f, -1e9f};
        for (const Engine::GlyphQuad& glyph : layout.glyphs) {
            glyphs.left = std::min(glyphs.left, box.left + glyph.min.x * scaleX);
            glyphs.right = std::max(glyphs.right, box.left + glyph.max.x * scaleX);
            glyphs.bottom = std::min(glyphs.bottom, box.bottom + glyph.min.y * scaleY);
            glyphs.top = std::max(glyphs.top, box.bottom + glyph.max.y * scaleY);
        }
        // A scrolled view cuts what passes its edge; what it shows whole is held to the rules.
        if (auto* mask =
                object.Parent() ? object.Parent()->GetComponentInParent<Engine::RectMask2D>() : nullptr) {
            ScreenBox view;
            if (mask->IsActiveAndEnabled() && ScreenBoxOf(mask->GetSceneObject(), view) &&
                !Inside(glyphs, view))
                continue;
        }
        if (!Inside(glyphs, screen))
            problems.push_back(name + " runs off the screen: " + Describe(glyphs) + " on " +
                               Describe(screen));
        Engine::SceneObject* card = CardOf(object);
        ScreenBox cardBox;
        if (card && ScreenBoxOf(*card, cardBox) && !Inside(glyphs, cardBox))
            problems.push_back(name + " runs out of its card " + card->Path() + ": " + Describe(glyphs) +
                               " on " + Describe(cardBox));
        byCard[card].push_back({text, glyphs});
    }
    for (const auto& [card, texts] : byCard)
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                if (Overlap(texts[i].glyphs, texts[j].glyphs))
                    problems.push_back("'" + texts[i].text->text + "' overlaps '" + texts[j].text->text +
                                       "' (" + texts[i].text->GetSceneObject().Path() + ", " +
                                       texts[j].text->GetSceneObject().Path() + ")");
    return problems;
}

}  // namespace Playtest
