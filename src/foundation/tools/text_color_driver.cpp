/*
 * Seeds `color` from the mesh at creation, replacing any stored value, then each frame writes it
 * back only where the two differ.
 */
#include "foundation/tools/text_color_driver.h"

#include "engine/graphics/text_mesh.h"

void TextColorDriver::Describe(Engine::TypeBuilder<TextColorDriver>& type) {
    type.Field("color", &TextColorDriver::color).Field("textMesh", &TextColorDriver::textMesh);
}

void TextColorDriver::OnCreated() {
    textMesh = GetComponent<Engine::TextMesh>();
    color = textMesh->color;
}

void TextColorDriver::OnFrame() {
    if (textMesh && textMesh->color != color) textMesh->color = color;
}
