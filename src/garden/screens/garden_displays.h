#pragma once

#include <string>

#include "engine/content/asset.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
class UiImage;
}  // namespace Engine
namespace Ostrello {
class Score;
}  // namespace Ostrello

/// The selected plot's four factors, each as "x" and its value, shown only where it does more
/// than nothing.
class BonusesDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BonusesDisplay>& type);

    // Each label sits in a parent object of its own, which shows or hides with it.
    Engine::Ref<Engine::Text> recycleDisplay;
    Engine::Ref<Engine::Text> energyDisplay;
    Engine::Ref<Engine::Text> speedDisplay;
    Engine::Ref<Engine::Text> timeDisplay;

protected:
    void OnEnabled() override;
};

/// The garden's goal: finished trees, counted in goals of `savePlanetValue` trees.
class SavePlanetScore : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<SavePlanetScore>& type);

    /// Complete trees standing and every tree recycled so far; 0 without a garden.
    int Value() const;

    int savePlanetValue = 8;  // finished trees per goal
};

/// The goals reached, and the way toward the next one.
class SavePlanetScoreDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SavePlanetScoreDisplay>& type);

    Engine::Ref<SavePlanetScore> score;
    Engine::Ref<Engine::UiImage> goalFill;
    Engine::Ref<Engine::Text> text;

protected:
    void OnEnabled() override;
};

/// A score's maximum after a prefix, on the text of its own object.
class ScoreMaxDisplay : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ScoreMaxDisplay>& type);

    void UpdateText();

    Engine::Ref<Ostrello::Score> score;
    std::string prefix;

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    Engine::Ref<Engine::Text> text_;
};
