#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/object/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

/// One decoration of a plot's landscape, shown once the reveal passes its `offset` with a pop that
/// overshoots its size and settles.
class RevealRenderer : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RevealRenderer>& type);

    /// Shown above `offset`, hidden below it; only a change from hidden to shown pops.
    void SetRevealAmount(float amount);
    /// `offset` = index / max.
    void CalculateOffset(int index, int max);

    float offset = 0;         // in [0, 1)
    float revealTime = 0.5f;  // seconds of the pop

private:
    Engine::Routine AnimateShow();

    std::optional<Engine::Vector3> authoredScale_;  // the size that a pop settles on
    Engine::RoutineHandle showing_;
};

/// The landscape of one plot, revealed as its tree grows: decorations pop up from the centre
/// outwards, and the landscape materials widen their revealed circle.
class RevealController : public Engine::Component {
public:
    /// A material of the landscape whose revealed circle, around the plot, widens with the reveal.
    struct LandscapeMaterial {
        static void Describe(Engine::TypeBuilder<LandscapeMaterial>& type);

        /// The copy for the plot at `position`, made the shared material of every renderer.
        std::unique_ptr<Engine::Material> CreateMaterialInstance(Engine::Vector3 position);
        /// The copy's "_Radius" for the reveal `amount`.
        void SetReveal(float amount);
        /// `renderers` = the sprite renderers below `container` drawn with the template.
        void Validate(const Engine::SceneObject& container);

        Engine::Ref<Engine::Material> materialTemplate;
        float revealSpeed = 2;
        Engine::Vector2 radiusRange{-1, 10};  // the radius at reveal 0 and at full reveal
        std::vector<Engine::Ref<Engine::SpriteRenderer>> renderers;
        Engine::Ref<Engine::Material> materialInstance;
    };

    static void Describe(Engine::TypeBuilder<RevealController>& type);

    /// The landscape materials' copies for this plot (the plot calls it as it initialises).
    void Initialize();
    void SetRevealAmount(float reveal);
    /// Moves the reveal from `from` to `to` over `revealTime`, ending one that still moves.
    void SetRevealAmountAnimated(float from, float to);

    float revealTime = 3;  // seconds of an animated reveal
    std::vector<LandscapeMaterial> landscapeMaterials;
    std::vector<Engine::Ref<RevealRenderer>> renderers;  // nearest first

protected:
    /// Gathers from the children what content does not list: each material's renderers, and the
    /// decorations nearest first with their offsets.
    void OnCreated() override;

private:
    Engine::Routine AnimateRevealAmount(float from, float to);

    std::vector<std::unique_ptr<Engine::Material>> instances_;
    Engine::RoutineHandle revealing_;
};
