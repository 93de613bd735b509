/*
 * On each enable, points mesh-shaped particle systems at the current tree's renderer, scales first
 * bursts by its level and fires its animator trigger. Without a hub or a current tree it does
 * nothing, and the authored counts wait for a later enable to be recorded.
 */
#include "garden/tree/tree_effect.h"

#include "engine/animation/animator.h"
#include "garden/hub/hub_controller.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"

void TreeEffect::Describe(Engine::TypeBuilder<TreeEffect>& type) {
    type.Field("useParticles", &TreeEffect::useParticles)
        .Field("useCountMultiplier", &TreeEffect::useCountMultiplier)
        .Field("systems", &TreeEffect::systems)
        .Field("useAnimation", &TreeEffect::useAnimation)
        .Field("trigger", &TreeEffect::trigger);
}

void TreeEffect::OnEnabled() {
    HubController* hub = HubController::Instance();
    TreeController* tree = hub ? hub->CurrentTree() : nullptr;
    if (!tree) return;
    // Null systems and those without bursts record 0, which keeps the indices of both lists in
    // step; `systems` must not grow afterwards.
    if (!authoredKnown_) {
        authoredKnown_ = true;
        authoredBursts_.reserve(systems.size());
        for (const auto& system : systems)
            authoredBursts_.push_back(
                system && !system->emission.bursts.empty() ? system->emission.bursts[0].count : 0);
    }
    if (useParticles) {
        for (std::size_t i = 0; i < systems.size(); ++i) {
            Engine::ParticleSystem* system = systems[i].Get();
            if (!system) continue;
            if (system->shape.shapeType == Engine::ParticleShapeType::MeshRenderer)
                system->shape.meshRenderer = tree->Renderer();
            // An authored burst of 5 gives 15 at level 3 and then 20 at level 4, not 60.
            if (useCountMultiplier && !system->emission.bursts.empty() && tree->data)
                system->emission.bursts[0].count = authoredBursts_[i] * tree->data->growthLevel;
        }
    }
    if (useAnimation && tree->animator) tree->animator->SetTrigger(trigger);
}
