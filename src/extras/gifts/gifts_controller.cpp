/*
 * Deals gifts from a shuffled deck over time. OnCreated builds giftOds from the gifts' data and
 * hides the gifts; each OnEnabled with a current tree moves the controller there and starts
 * DrawGifts afresh. The routine's position lives in the member index rather than in a local, so a
 * restarted routine goes on with the next draw.
 */
#include "extras/gifts/gifts_controller.h"

#include "base/log.h"
#include "engine/scene/transform.h"
#include "engine/shared_random.h"
#include "extras/gifts/gameplay_gift.h"
#include "foundation/extensions/collection_extensions.h"
#include "foundation/templates/template_connection.h"
#include "garden/hub/hub_controller.h"
#include "garden/model/tree_data.h"
#include "garden/tree/tree_controller.h"

void GiftsController::Describe(Engine::TypeBuilder<GiftsController>& type) {
    type.Field("gifts", &GiftsController::gifts)
        .Field("createTimer", &GiftsController::createTimer)
        .Method("ShowGift", &GiftsController::ShowGift)
        .Method("ClearGifts", &GiftsController::ClearGifts);
}

void GiftsController::OnCreated() {
    for (const Engine::Ref<GameplayGift>& gift : gifts) {
        auto* kind = gift ? dynamic_cast<Ostrello::TemplateConnection*>(gift->data.Get()) : nullptr;
        if (!kind) continue;  // only template connections belong in the deck
        const int copies = kind->GetData<int>("Frequency", 0);
        // Frequencies of 3 and 1 make a deck of four, three of them the first kind; 0 or less adds
        // none.
        for (int copy = 0; copy < copies; ++copy) giftOds.emplace_back(kind);
    }
    Ostrello::ExtensionMethods::Shuffle(giftOds, &Engine::SharedRandom());
    ClearGifts();
}

void GiftsController::OnEnabled() {
    HubController* hub = HubController::Existing();
    TreeController* tree = hub ? hub->CurrentTree() : nullptr;
    if (!tree) return;
    GetTransform().SetPosition(tree->GetTransform().Position());
    // Only the component may have been off, which leaves the routine running.
    if (drawing_) StopRoutine(drawing_);
    // A single running routine keeps the draws createTimer apart; two would share index and use up
    // the deck faster.
    drawing_ = StartRoutine(DrawGifts());
}

Engine::Routine GiftsController::DrawGifts() {
    while (index < giftOds.size()) {
        // The wait comes before the draw, so each restart begins with a full createTimer.
        co_await Engine::Seconds{createTimer};
        if (index >= giftOds.size()) break;
        Ostrello::TemplateConnection* kind = giftOds[index].Get();
        // The draw is spent before the level test: a kind with "TreeLevel" 3 is passed over for
        // good on a tree at growthLevel 2, while growthLevel 3 is enough.
        ++index;
        HubController* hub = HubController::Existing();
        TreeData* tree = hub ? hub->CurrentSeed() : nullptr;
        if (kind && tree && tree->growthLevel >= kind->GetData<int>("TreeLevel", 0)) ShowGift(kind);
    }
}

void GiftsController::ShowGift(Ostrello::TemplateConnection* giftData) {
    for (const Engine::Ref<GameplayGift>& gift : gifts) {
        if (gift && gift->data.Get() == giftData) {
            gift->Show();
            return;
        }
    }
    Engine::Log::Error("Gift does not exist in scene");
}

void GiftsController::ClearGifts() {
    for (const Engine::Ref<GameplayGift>& gift : gifts)
        if (gift) gift->GetSceneObject().SetActive(false);
}
