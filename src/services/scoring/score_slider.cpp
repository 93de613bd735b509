/*
 * Mirrors a score or a combo count onto a slider on the same object. Each component finds its
 * slider on creation, subscribes to its source's change event and draws once, so the bar is right
 * before the first change; later changes come in through the subscription.
 */
#include "services/scoring/score_slider.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/slider.h"
#include "services/scoring/combo_scoring.h"
#include "services/scoring/required.h"
#include "services/scoring/score.h"

namespace Ostrello {

void ScoreSlider::Describe(Engine::TypeBuilder<ScoreSlider>& type) {
    type.Field("score", &ScoreSlider::score).Method("UpdateSlider", &ScoreSlider::UpdateSlider);
}

void ScoreSlider::OnCreated() {
    slider = GetComponent<Engine::Slider>();
    // The callback captures this component, so OnDestroyed has to remove it under the same owner.
    Required(score, *this, "score to show").onPointsChanged().Subscribe(this, [this] { UpdateSlider(); });
    UpdateSlider();
}

void ScoreSlider::OnDestroyed() {
    // Destruction tolerates an unset score, where Required would throw.
    if (Score* source = score.Get()) source->onPointsChanged().Unsubscribe(this);
}

void ScoreSlider::UpdateSlider() {
    const auto value = static_cast<float>(Required(score, *this, "score to show").Value());
    // An object without a slider is left alone, without an error.
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(value);
}

void ComboSlider::Describe(Engine::TypeBuilder<ComboSlider>& type) {
    type.Field("combo", &ComboSlider::combo).Method("UpdateSlider", &ComboSlider::UpdateSlider);
}

void ComboSlider::OnCreated() {
    slider = GetComponent<Engine::Slider>();
    Required(combo, *this, "combo to show").onComboUpdated().Subscribe(this, [this] { UpdateSlider(); });
    UpdateSlider();
}

void ComboSlider::OnDestroyed() {
    // Like the score slider, it skips a missing source while being torn down.
    if (ComboScoring* source = combo.Get()) source->onComboUpdated().Unsubscribe(this);
}

void ComboSlider::UpdateSlider() {
    const auto count = static_cast<float>(Required(combo, *this, "combo to show").CurrentCombo());
    if (Engine::Slider* bar = slider.Get()) bar->SetValue(count);
}

}  // namespace Ostrello
