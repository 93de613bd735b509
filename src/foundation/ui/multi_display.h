#pragma once

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Slider;
class Text;
class Transform;
class UiImage;
}  // namespace Engine

namespace Ostrello {

/// A value shown on the first of its targets that is set: a slider, an image's fill, a dial's
/// needle or a text.
class MultiDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MultiDisplay>& type);

    void SetValue(float value);

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::UiImage> image;
    Engine::Ref<Engine::Transform> needle;
    Engine::Ref<Engine::Text> text;
    /// The values shown as an empty (x) and a full (y) image; the fill is not clamped.
    Engine::Vector2 range{0.1f, 0.975f};
};

}  // namespace Ostrello
