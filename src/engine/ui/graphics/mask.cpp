/*
 * Describes the fields of the mask components; RectMask2D has none.
 */
#include "engine/ui/graphics/mask.h"

namespace Engine {

void Mask::Describe(TypeBuilder<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

void RectMask2D::Describe(TypeBuilder<RectMask2D>& /*type*/) {}

}  // namespace Engine
