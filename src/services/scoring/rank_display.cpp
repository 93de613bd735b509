/*
 * Moves a bar toward a score's live value one rank at a time, and opens a panel for ranks not yet
 * announced. The bar starts at the saved value; each change callback then leads through
 * `OnRankUpdate` to a fill that is capped at a rank's limit. A fill that ends at the limit calls
 * `NextLevel`, which redraws the bar for the next rank and calls `OnRankUpdate` again for the
 * points that remain. `ourScoreValue` is where the current fill ends and also picks the rank to
 * draw, so it must be set before `UpdateDisplay` runs. The panel keeps its progress in the
 * preferences instead.
 */
#include "services/scoring/rank_display.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/application/persistent_data.h"
#include "foundation/application/yielder.h"
#include "foundation/ui/fill_display.h"
#include "services/scoring/ranking.h"
#include "services/scoring/required.h"
#include "services/scoring/score.h"

namespace Ostrello {
namespace {

Score& RankedScore(const Ranking& ranking) {
    Score* score = ranking.Score();
    if (!score) throw std::runtime_error("The ranking " + ranking.name + " has no score");
    return *score;
}

}  // namespace

void RankDisplay::Describe(Engine::TypeBuilder<RankDisplay>& type) {
    type.Field("ranking", &RankDisplay::ranking)
        .Field("icon", &RankDisplay::icon)
        .Field("slider", &RankDisplay::slider)
        .Field("text", &RankDisplay::text)
        .Field("animateTime", &RankDisplay::animateTime)
        .Field("rankUpTrigger", &RankDisplay::rankUpTrigger)
        .Field("fillingBool", &RankDisplay::fillingBool)
        .Method("UpdateDisplay", &RankDisplay::UpdateDisplay)
        .Method("NextLevel", &RankDisplay::NextLevel)
        .Method("OnRankUpdate", &RankDisplay::OnRankUpdate);
}

void RankDisplay::OnStarted() {
    animator = GetComponent<Engine::Animator>();
    Score& score = RankedScore(Required(ranking, *this, "ranking"));
    score.onPointsChanged().Subscribe(this, [this] { OnRankUpdate(); });
    // The saved value is drawn without animation; the live one is first compared with it at the
    // next callback.
    ourScoreValue = score.SavedValue();
    UpdateDisplay();
}

// A missing ranking or score is passed over here, where `Required` would throw during teardown.
void RankDisplay::OnDestroyed() {
    if (const Ranking* held = ranking.Get())
        if (Score* score = held->Score()) score->onPointsChanged().Unsubscribe(this);
}

void RankDisplay::ShowNumber(std::int32_t number) {
    if (Engine::Text* label = text.Get()) label->text = std::to_string(number);
}

// A value equal to a limit belongs to the next rank: with limits 100 and 250, a value of 100 draws
// the second rank with a bar from 100 to 250.
void RankDisplay::UpdateDisplay() {
    const Ranking& held = Required(ranking, *this, "ranking");
    const Ranking::Rank& rank = held.GetRank(ourScoreValue);
    Required(icon, *this, "icon").sprite = rank.icon;
    FillDisplay& bar = Required(slider, *this, "slider");
    bar.SetMinValue(static_cast<float>(held.GetLowerLimit(rank)));
    bar.SetMaxValue(static_cast<float>(rank.upperLimit));
    bar.SetValue(static_cast<float>(ourScoreValue));
    ShowNumber(ourScoreValue);
}

void RankDisplay::OnRankUpdate() {
    const Ranking& held = Required(ranking, *this, "ranking");
    const std::int32_t value = RankedScore(held).Value();
    // Reading the bar itself lets a new fill go on from where an interrupted one stands.
    const auto shown = static_cast<std::int32_t>(Required(slider, *this, "slider").Value());
    if (value == shown) return;
    // The old fill must stop first, or two routines would write to the same bar.
    StopRoutine(fill);
    // The previous `ourScoreValue` picks the cap. With limits 100 and 250, a bar at 40 and a score
    // of 300, this fill ends at 100 and the next at 250. The inner `max` keeps the bounds of
    // `clamp` in order when a limit is negative.
    ourScoreValue = std::clamp(value, 0, std::max(0, held.GetRank(ourScoreValue).upperLimit));
    if (GetSceneObject().ActiveInHierarchy()) {
        fill = StartRoutine(AnimateDisplay(shown, ourScoreValue));
    } else {
        // An inactive object skips the animation; `NextLevel` then leads back here, so several
        // ranks can pass within one call.
        const Ranking::Rank& rank = held.GetRank(shown);
        FinishFill(rank.upperLimit, &rank == &held.FinalRank(), ourScoreValue);
    }
}

Engine::Routine RankDisplay::AnimateDisplay(std::int32_t from, std::int32_t to) {
    const Ranking& held = Required(ranking, *this, "ranking");
    const Ranking::Rank& rank = held.GetRank(from);
    // The limit and the last-rank test are taken before the first wait, so later frames need no
    // reference into the ranking.
    const std::int32_t rankLimit = rank.upperLimit;
    const bool finalRank = &rank == &held.FinalRank();
    if (Engine::Animator* target = animator.Get()) target->SetBool(fillingBool, true);
    // From 40 to 100 in 1 second, the bar stands at 55 after 0.25 seconds. The loop ends short of
    // `to`, and an `animateTime` of 0 skips it; either way `FinishFill` sets the exact end.
    for (float elapsed = 0; elapsed < animateTime; elapsed += Engine::Time::DeltaTime()) {
        const float value =
            static_cast<float>(from) + static_cast<float>(to - from) * (elapsed / animateTime);
        Required(slider, *this, "slider").SetValue(value);
        ShowNumber(static_cast<std::int32_t>(value));
        co_await Yielder::NullYield();
    }
    FinishFill(rankLimit, finalRank, to);
}

void RankDisplay::FinishFill(std::int32_t rankLimit, bool finalRank, std::int32_t to) {
    Required(slider, *this, "slider").SetValue(static_cast<float>(to));
    ShowNumber(to);
    Engine::Animator* target = animator.Get();
    if (target) target->SetBool(fillingBool, false);
    // The last rank holds every higher score: its bar stops full, with nothing after it.
    if (to >= rankLimit && !finalRank) NextLevel();
}

void RankDisplay::NextLevel() {
    if (Engine::Animator* target = animator.Get()) target->SetTrigger(rankUpTrigger);
    // The bar must be redrawn first, because `OnRankUpdate` takes the bar's value as the start of
    // the next fill.
    UpdateDisplay();
    OnRankUpdate();
}

void RankUpDisplay::Describe(Engine::TypeBuilder<RankUpDisplay>& type) {
    type.Field("ranking", &RankUpDisplay::ranking)
        .Field("header", &RankUpDisplay::header)
        .Field("icon", &RankUpDisplay::icon)
        .Method("Check", &RankUpDisplay::Check);
}

// Panels that share a ranking and its score share this key, so an announcement by one counts for
// the others.
std::string RankUpDisplay::PrefsKey() const {
    const Ranking& held = Required(ranking, *this, "ranking");
    return held.name + std::to_string(RankedScore(held).id);
}

void RankUpDisplay::Check() {
    const Ranking::Rank& rank = Required(ranking, *this, "ranking").CurrentRank();
    // With nothing stored the last announced index counts as 0, so the first rank is not announced
    // from here.
    if (PersistentData::GetInt(PrefsKey(), 0) < rank.Index) Show();
}

void RankUpDisplay::Show() {
    DisplayBehaviour::Show();
    const Ranking::Rank& rank = Required(ranking, *this, "ranking").CurrentRank();
    if (Engine::Text* title = header.Get()) title->text = rank.name;
    if (Engine::UiImage* image = icon.Get()) image->sprite = rank.icon;
    // Stored last: if a lookup above throws, the rank still counts as unannounced and a later
    // `Check` tries again.
    PersistentData::SetInt(PrefsKey(), rank.Index);
}

}  // namespace Ostrello
