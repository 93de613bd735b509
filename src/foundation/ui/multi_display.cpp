/*
 * Sends a value to one target, chosen in a fixed order, so a set slider keeps the image, needle
 * and text from being updated.
 */
#include "foundation/ui/multi_display.h"

#include "base/rotation.h"
#include "base/text_format.h"
#include "engine/scene/transform.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace Ostrello {

void MultiDisplay::Describe(Engine::TypeBuilder<MultiDisplay>& type) {
    type.Field("slider", &MultiDisplay::slider)
        .Field("image", &MultiDisplay::image)
        .Field("needle", &MultiDisplay::needle)
        .Field("text", &MultiDisplay::text)
        .Field("range", &MultiDisplay::range)
        .Method("SetValue", &MultiDisplay::SetValue);
}

void MultiDisplay::SetValue(float value) {
    if (slider) {
        slider->SetValue(value);
    } else if (image) {
        // With the default range, 0.5375 gives 0.4375 / 0.875 = 0.5. The two ends of the range
        // must differ.
        image->fillAmount = (value - range.x) / (range.y - range.x);
    } else if (needle) {
        // The value is used directly as the angle; `range` plays no part.
        needle->SetLocalRotation(Engine::Rotation::Euler({0, 180, value}));
    } else if (text) {
        Engine::FormatTo(text->text, "{0:00}", value);
    }
}

}  // namespace Ostrello
