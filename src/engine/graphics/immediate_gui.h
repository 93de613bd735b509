#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/color.h"
#include "base/rect.h"
#include "engine/graphics/render_system.h"
#include "engine/object/type_builder.h"
#include "engine/render/draw_queue.h"
#include "engine/render/property_table.h"
#include "engine/render/text_layout.h"

namespace Engine {

class ImmediateGui;
class Texture;

/// How an immediate label looks.
struct GuiStyle {
    static void Describe(TypeBuilder<GuiStyle>& type);
    int fontSize = 14;  // pixels
    Color textColor = Color::Black;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
};

/// Something that draws straight onto the screen in every drawing pass.
class IGuiPainter {
public:
    virtual void OnGui(ImmediateGui& gui) = 0;

protected:
    ~IGuiPainter() = default;
};

/// Labels drawn over the cameras and the interface, asked for anew in each drawing pass, as
/// on-screen debugging aids are. Painters of a higher depth draw first, so lower depths cover them;
/// equal depths draw in the order they were added.
class ImmediateGui : public OverlayPainter {
public:
    static ImmediateGui& Current();

    /// Starts calling `painter` in each drawing pass; a painter already added takes the new depth.
    void Add(IGuiPainter& painter, int depth = 0);
    void Remove(IGuiPainter& painter);

    /// Inside `OnGui`: `text` in `rect`, in screen pixels from the top-left corner.
    void Label(const Rect& rect, std::string_view text, const GuiStyle& style);

    void Paint(GraphicsDevice& device) override;
    /// Over the interface, whichever was added first.
    int Layer() const override { return 1; }

private:
    struct Entry {
        IGuiPainter* painter;
        int depth;
    };

    std::vector<Entry> painters_;
    std::vector<Entry> order_;  // the painters by depth, kept so that a steady frame does not allocate
    bool registered_ = false;
    DrawQueue queue_;
    PropertyTable globals_;
    std::unordered_map<const Texture*, PropertyTable> blocks_;  // one per font atlas
    GraphicsDevice* painting_ = nullptr;
};

}  // namespace Engine
