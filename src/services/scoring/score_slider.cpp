#include "services/scoring/score_slider.h"

#include <stdexcept>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/score.h"

namespace Ostrello {
namespace {

template <class Source>
Source& Required(const Engine::Ref<Source>& source, const Engine::Component& display, const char* what) {
    Source* held = source.Get();
    if (!held) throw std::runtime_error(display.GetSceneObject().Path() + " has no " + what + " to show");
    return *held;
}

}  // namespace

void ScoreSlider::Describe(Engine::TypeBuilder<ScoreSlider>& type) {
    type.Field("score", &ScoreSlider::score).Method("UpdateSlider", &ScoreSlider::UpdateSlider);
}

void ScoreSlider::OnCreated() {
    slider = GetComponent<Engine::Slider>();
    Required(score, *this, "score").onPointsChanged().Subscribe(this, [this] { UpdateSlider(); });
    UpdateSlider();
}

void ScoreSlider::OnDestroyed() {
    if (Score* source = score.Get()) source->onPointsChanged().Unsubscribe(this);
}

void ScoreSlider::UpdateSlider() {
    const auto value = static_cast<float>(Required(score, *this, "score").Value());
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(value);
}

void ComboSlider::Describe(Engine::TypeBuilder<ComboSlider>& type) {
    type.Field("combo", &ComboSlider::combo).Method("UpdateSlider", &ComboSlider::UpdateSlider);
}

void ComboSlider::OnCreated() {
    slider = GetComponent<Engine::Slider>();
    Required(combo, *this, "combo").onComboUpdated().Subscribe(this, [this] { UpdateSlider(); });
    UpdateSlider();
}

void ComboSlider::OnDestroyed() {
    if (ComboScoring* source = combo.Get()) source->onComboUpdated().Unsubscribe(this);
}

void ComboSlider::UpdateSlider() {
    const auto count = static_cast<float>(Required(combo, *this, "combo").CurrentCombo());
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(count);
}

}  // namespace Ostrello
