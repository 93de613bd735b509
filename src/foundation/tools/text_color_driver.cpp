#include "foundation/tools/text_color_driver.h"

#include "engine/ui/graphics/text.h"

void TextColorDriver::Describe(Engine::TypeBuilder<TextColorDriver>& type) {
    type.Field("color", &TextColorDriver::color).Field("textMesh", &TextColorDriver::textMesh);
}

void TextColorDriver::OnCreated() {
    textMesh = GetComponent<Engine::Text>();
    color = textMesh->color;
}

void TextColorDriver::OnFrame() {
    if (textMesh && textMesh->color != color) textMesh->color = color;
}
