/*
 * Runs a gift from appearing through payout to leaving. Show activates the object and clears
 * opened; Open pays the points into the score, copies the total to the current tree, swaps the
 * body for an effect and schedules Hide. The object's active state and opened together guard the
 * cycle, so a second payout needs a Hide and then a Show.
 */
#include "extras/gifts/gameplay_gift.h"

#include "engine/animation/animation.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/entities/entity.h"
#include "garden/hub/hub_controller.h"
#include "garden/model/tree_data.h"
#include "garden/tree/energy_effect.h"
#include "services/scoring/score.h"

void GameplayGift::Describe(Engine::TypeBuilder<GameplayGift>& type) {
    type.Field("data", &GameplayGift::data)
        .Field("energyEffectTemplate", &GameplayGift::energyEffectTemplate)
        .Field("effect", &GameplayGift::effect)
        .Field("renderObject", &GameplayGift::renderObject)
        .Field("energyScore", &GameplayGift::energyScore)
        .Field("hideTime", &GameplayGift::hideTime)
        .Method("Show", &GameplayGift::Show)
        .Method("Hide", &GameplayGift::Hide)
        .Method("Open", &GameplayGift::Open);
}

void GameplayGift::OnCreated() { animator = GetComponent<Engine::Animation>(); }

void GameplayGift::Show() {
    Engine::SceneObject& object = GetSceneObject();
    // Returning here also keeps opened set while an opened gift waits for Hide, so Show cannot
    // make it pay twice.
    if (object.ActiveSelf()) return;
    opened = false;
    object.SetActive(true);
    // Opening hid the body; a gift that comes again shows it again.
    if (renderObject) renderObject->SetActive(true);
    if (animator) animator->Play();
}

void GameplayGift::Hide() { GetSceneObject().SetActive(false); }

void GameplayGift::Open() {
    if (opened) return;
    opened = true;
    // No data or no "Energy" row pays 0; the pop-up, the effect and the hiding still follow.
    const int points = data ? data->GetData<int>("Energy", 0) : 0;
    ShowEnergyEffect(points);
    if (Ostrello::Score* score = energyScore.Get()) {
        score->AddPoints(points);
        // The tree keeps its balance in its record, as every gain and spend leaves it.
        HubController* hub = HubController::Existing();
        // Read after AddPoints, so the record includes this gift.
        if (TreeData* tree = hub ? hub->CurrentSeed() : nullptr) tree->energy = score->Value();
    }
    if (effect) effect->Play();
    // Only the body goes now; the object itself stays active for hideTime seconds, 2 by default,
    // until Hide.
    if (renderObject) renderObject->SetActive(false);
    Invoke("Hide", hideTime);
}

void GameplayGift::ShowEnergyEffect(int points) {
    if (!energyEffectTemplate) return;
    const Engine::Transform& placement = GetTransform();
    EnergyEffect* shown =
        EnergyEffect::Spawn(*energyEffectTemplate, placement.Position(), placement.Rotation());
    if (!shown) return;
    // An on-screen pop-up is drawn only inside a canvas: it joins the gift's, where it was placed.
    Engine::SceneObject& pop = shown->GetSceneObject();
    if (dynamic_cast<Engine::RectTransform*>(&pop.GetTransform()) && GetSceneObject().Parent())
        pop.SetParent(GetSceneObject().Parent());
    // The points are filled in last, once the pop-up has its final parent.
    shown->Initialize(points);
}
