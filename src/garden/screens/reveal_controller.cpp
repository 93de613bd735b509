/*
 * Turns one reveal amount into visible decorations and widening material circles. An animated
 * reveal runs as a routine that passes an interpolated amount to `SetRevealAmount` each frame,
 * which hands it on to the decorations and the landscape materials. `OnCreated` has to gather the
 * renderers first, and `Initialize` has to make the material copies, because a material without
 * its copy ignores the reveal. The controller owns those copies; the landscape entries only refer
 * to them.
 */
#include "garden/screens/reveal_controller.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "base/mathf.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "foundation/tools/ease.h"

void RevealRenderer::Describe(Engine::TypeBuilder<RevealRenderer>& type) {
    type.Field("offset", &RevealRenderer::offset)
        .Field("revealTime", &RevealRenderer::revealTime)
        .Method("SetRevealAmount", &RevealRenderer::SetRevealAmount);
}

void RevealRenderer::SetRevealAmount(float amount) {
    Engine::SceneObject& object = GetSceneObject();
    // The authored size, before any pop has changed it: a pop cut short must not shrink the next.
    if (!authoredScale_) authoredScale_ = GetTransform().LocalScale();
    // The check for a hidden object keeps a rising amount from restarting the pop every frame:
    // with an offset of 0.25, an amount of 0.3 starts it and 0.35 leaves it running. An amount
    // equal to the offset changes nothing.
    if (amount > offset && !object.ActiveSelf()) {
        object.SetActive(true);
        // An earlier pop that still runs would write the same scale as the new one.
        StopRoutine(showing_);
        showing_ = StartRoutine(AnimateShow());
    } else if (amount < offset) {
        object.SetActive(false);
    }
}

void RevealRenderer::CalculateOffset(int index, int max) {
    // Four decorations get 0, 0.25, 0.5 and 0.75. As the index stays below `max`, no offset
    // reaches 1 and a full reveal passes them all.
    offset = max > 0 ? static_cast<float>(index) / static_cast<float>(max) : 0;
}

Engine::Routine RevealRenderer::AnimateShow() {
    // `SetRevealAmount` stores the authored size before it starts this routine, so the optional
    // holds a value here.
    const Engine::Vector3 target = *authoredScale_;
    Engine::Transform& transform = GetTransform();
    for (float t = 0; t < revealTime; t += Engine::Time::DeltaTime()) {
        transform.SetLocalScale(target * Ostrello::Ease::BackEaseOut(t, 0, 1, revealTime));
        co_await Engine::NextFrame{};
    }
    // The loop ends without drawing its last moment, so the exact size is set here. With a
    // `revealTime` of 0 this line is the whole pop.
    transform.SetLocalScale(target);
}

void RevealController::LandscapeMaterial::Describe(Engine::TypeBuilder<LandscapeMaterial>& type) {
    type.Field("materialTemplate", &LandscapeMaterial::materialTemplate)
        .Field("revealSpeed", &LandscapeMaterial::revealSpeed)
        .Field("radiusRange", &LandscapeMaterial::radiusRange)
        .Field("renderers", &LandscapeMaterial::renderers);
}

// The caller receives the ownership and must keep the copy as long as the renderers draw with it,
// since `materialInstance` is a mere reference. Without a template the result is null and the
// renderers keep their material.
std::unique_ptr<Engine::Material> RevealController::LandscapeMaterial::CreateMaterialInstance(
    Engine::Vector3 position) {
    if (!materialTemplate) return nullptr;
    std::unique_ptr<Engine::Material> copy = materialTemplate->Clone<Engine::Material>();
    // The template's centre is relative to the plot: (0, 1, 0) for a plot at (10, 0, 5) becomes
    // (10, 1, 5). Reading it from the template keeps repeated calls from adding up positions.
    Engine::Vector4 center = materialTemplate->GetVector("_Center");
    copy->SetVector("_Center", {center.x + position.x, center.y + position.y, center.z + position.z, 0});
    materialInstance = copy.get();
    for (const Engine::Ref<Engine::SpriteRenderer>& renderer : renderers)
        if (renderer) renderer->SetSharedMaterial(copy.get());
    return copy;
}

void RevealController::LandscapeMaterial::SetReveal(float amount) {
    // With the default speed of 2 and range of -1 to 10, an amount of 0.25 gives the fraction 0.5
    // and the radius 4.5. The clamp holds the radius at 10 from an amount of 0.5 on, so the circle
    // is complete halfway through the reveal.
    if (Engine::Material* copy = materialInstance.Get())
        copy->SetFloat("_Radius", Engine::Mathf::Lerp(radiusRange.x, radiusRange.y,
                                                      std::clamp(revealSpeed * amount, 0.0f, 1.0f)));
}

// Has to run before `CreateMaterialInstance`, which replaces the template on the renderers with
// the copy, so that the comparison would no longer match.
void RevealController::LandscapeMaterial::Validate(const Engine::SceneObject& container) {
    renderers.clear();
    std::vector<Engine::SpriteRenderer*> found;
    container.GetComponentsInChildren(found, true);
    for (Engine::SpriteRenderer* renderer : found)
        if (materialTemplate && renderer->sharedMaterial.Get() == materialTemplate.Get())
            renderers.emplace_back(renderer);
}

void RevealController::Describe(Engine::TypeBuilder<RevealController>& type) {
    type.Field("revealTime", &RevealController::revealTime)
        .Field("landscapeMaterials", &RevealController::landscapeMaterials)
        .Field("renderers", &RevealController::renderers)
        .Method("Initialize", &RevealController::Initialize)
        .Method("SetRevealAmount", &RevealController::SetRevealAmount);
}

void RevealController::OnCreated() {
    for (LandscapeMaterial& landscape : landscapeMaterials)
        if (landscape.renderers.empty()) landscape.Validate(GetSceneObject());
    // Decorations listed by content also keep the offsets they were given.
    if (!renderers.empty()) return;
    std::vector<RevealRenderer*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    Engine::Vector3 center = GetTransform().Position();
    auto distance = [center](const RevealRenderer* each) {
        return glm::distance(each->GetTransform().Position(), center);
    };
    // Decorations at equal distance keep the order in which they were found.
    std::ranges::stable_sort(found, {}, distance);
    for (std::size_t i = 0; i < found.size(); ++i) {
        found[i]->CalculateOffset(static_cast<int>(i), static_cast<int>(found.size()));
        renderers.emplace_back(found[i]);
    }
}

void RevealController::Initialize() {
    // A repeated call replaces the earlier copies instead of piling up more.
    instances_.clear();
    for (LandscapeMaterial& landscape : landscapeMaterials)
        if (std::unique_ptr<Engine::Material> copy =
                landscape.CreateMaterialInstance(GetTransform().Position()))
            instances_.push_back(std::move(copy));
}

void RevealController::SetRevealAmount(float reveal) {
    for (const Engine::Ref<RevealRenderer>& renderer : renderers)
        if (renderer) renderer->SetRevealAmount(reveal);
    for (LandscapeMaterial& landscape : landscapeMaterials) landscape.SetReveal(reveal);
}

void RevealController::SetRevealAmountAnimated(float from, float to) {
    GetSceneObject().SetActive(true);
    // One reveal at a time: two side by side would hide and pop the decorations every frame.
    StopRoutine(revealing_);
    revealing_ = StartRoutine(AnimateRevealAmount(from, to));
}

Engine::Routine RevealController::AnimateRevealAmount(float from, float to) {
    float t = 0;
    // The body runs at least once, so a `revealTime` of 0 lands on `to` at once. The last step
    // passes the end of the time and is clamped to a fraction of 1, so the reveal finishes exactly
    // on `to`.
    do {
        t += Engine::Time::DeltaTime();
        float fraction = revealTime > 0 ? std::clamp(t / revealTime, 0.0f, 1.0f) : 1.0f;
        SetRevealAmount(Engine::Mathf::Lerp(from, to, fraction));
        co_await Engine::NextFrame{};
    } while (t < revealTime);
}
