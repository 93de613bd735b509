#pragma once

#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Slider;
}

namespace Ostrello {

class ComboScoring;
class Score;

/// Shows a score's value on the slider of its object, from its creation until it is destroyed.
class ScoreSlider : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScoreSlider>& type);

    /// Throws `std::runtime_error` without a score.
    void UpdateSlider();

    Engine::Ref<Score> score;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Slider> slider;
};

/// Shows a combo's count on the slider of its object, from its creation until it is destroyed.
class ComboSlider : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ComboSlider>& type);

    /// Throws `std::runtime_error` without a combo.
    void UpdateSlider();

    Engine::Ref<ComboScoring> combo;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Engine::Ref<Engine::Slider> slider;
};

}  // namespace Ostrello
