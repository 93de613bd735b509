#pragma once

#include <cstdint>
#include <string>

#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "foundation/display/display_behaviour.h"

namespace Engine {
class Animator;
class Text;
class UiImage;
}  // namespace Engine

namespace Ostrello {

class FillDisplay;
class Ranking;

/// A bar that fills rank by rank as the ranking's score grows: it starts at the last saved score,
/// fills toward the live one in `animateTime` and, at a rank's limit, announces the rank-up and goes
/// on in the next rank. At the last rank it stops full. The rank shown never falls.
class RankDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RankDisplay>& type);

    /// Shows the rank of the value the bar stands for.
    void UpdateDisplay();
    /// Announces the next rank, shows it and fills on toward the score.
    void NextLevel();
    /// Fills toward the score's value, within the rank shown.
    void OnRankUpdate();
    Engine::Routine AnimateDisplay(std::int32_t from, std::int32_t to);

    Engine::Ref<Ranking> ranking;
    Engine::Ref<Engine::UiImage> icon;
    Engine::Ref<FillDisplay> slider;
    Engine::Ref<Engine::Text> text;  // optional
    float animateTime = 1;           // seconds
    std::string rankUpTrigger = "RankUp";
    std::string fillingBool = "Filling";

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    /// The end of a fill: the bar at `to` and, past a rank's limit short of the last, the next rank.
    void FinishFill(std::int32_t rankLimit, bool finalRank, std::int32_t to);
    void ShowNumber(std::int32_t number);

    Engine::Ref<Engine::Animator> animator;
    std::int32_t ourScoreValue = 0;
    Engine::RoutineHandle fill;
};

/// A panel that announces each new rank of a ranking once, remembering the last one announced.
class RankUpDisplay : public DisplayBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RankUpDisplay>& type);

    /// Shows the panel when the current rank is above the last one announced.
    void Check();
    /// Shows the current rank and remembers it as announced.
    void Show() override;
    /// The ranking's asset name followed by its score's id.
    std::string PrefsKey() const;

    Engine::Ref<Ranking> ranking;
    Engine::Ref<Engine::Text> header;
    Engine::Ref<Engine::UiImage> icon;
};

}  // namespace Ostrello
