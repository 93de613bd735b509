/*
 * Draws an object that carries two property editors and reads one pixel after each change, so the
 * editors are judged by the colour that reaches the screen.
 */
#include <gtest/gtest.h>

#include "drawing_fixture.h"

#include "interaction/rendering/material_property_editing.h"

namespace {

using Testing::At;
using Testing::Near;

class RenderingHelpersDrawing : public Testing::InteractionDrawingTest {};

TEST_F(RenderingHelpersDrawing, PropertyEditorsChangeThePixelsThroughTheFirstEditorsBlock) {
    Engine::SceneObject& object = Spawn("templates/rendering/edited");
    std::vector<Ostrello::MaterialPropertyEditing*> editors;
    object.GetComponents(editors);
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_TRUE(Near(At(Frame(), 32, 32), Testing::black)) << "idle editors write nothing";

    editors[0]->SetFloatValue(1);
    editors[1]->SetColorValue({0, 0, 1, 1});
    // Red comes from the float and blue from the colour, so neither editor's write has replaced
    // the other's.
    EXPECT_TRUE(Near(At(Frame(), 32, 32), Engine::Vector4(1, 0, 1, 1))) << "both, in one frame";

    editors[1]->SetColorValue({0, 1e-6f, 1, 1});  // below the change threshold: not written
    editors[0]->SetFloatValue(0);
    EXPECT_TRUE(Near(At(Frame(), 32, 32), Testing::blue));
}

}  // namespace
