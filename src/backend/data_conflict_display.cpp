/*
 * Runs the dialog that settles a conflict between the device's save and the server's. The player
 * data manager's conflict event opens it and fills in both times, the toggles unlock the button,
 * and the button hands the choice back to the manager. The dialog closes only after the manager
 * has taken the choice.
 */
#include "backend/data_conflict_display.h"

#include "backend/firebase_player_data_manager.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "platform/clock.h"

namespace {

// The general date and time text of a universal moment in the device's local time.
std::string LocalText(Engine::DateTime utc) {
    // The offset is asked for the moment being shown, not for now. With an offset of 120 minutes,
    // 10:00 universal time reads as 12:00.
    const Engine::Clock& clock = Engine::World::Current().GetClock();
    Engine::DateTime local{
        utc.ticks + std::int64_t{clock.LocalOffsetMinutes(utc)} * Engine::TimeSpan::TicksPerMinute,
        Engine::DateTimeKind::Local};
    return Engine::FormatGeneral(local);
}

}  // namespace

void DataConflictDisplay::Describe(Engine::TypeBuilder<DataConflictDisplay>& type) {
    type.Field("localDataTimeText", &DataConflictDisplay::localDataTimeText)
        .Field("serverDataTimeText", &DataConflictDisplay::serverDataTimeText)
        .Field("toggleGroup", &DataConflictDisplay::toggleGroup)
        .Field("localToggle", &DataConflictDisplay::localToggle)
        .Field("selectButton", &DataConflictDisplay::selectButton)
        .Method("OnToggle", &DataConflictDisplay::OnToggle)
        .Method("Choose", &DataConflictDisplay::Choose);
}

void DataConflictDisplay::OnCreated() {
    Ostrello::FirebasePlayerDataManager::OnDataConflict().Subscribe(this, [this] { ShowConflict(); });
    GetSceneObject().SetActive(false);
}

// The subscribed lambda holds a bare `this`, so it must be gone before the component is.
void DataConflictDisplay::OnDestroyed() {
    Ostrello::FirebasePlayerDataManager::OnDataConflict().Unsubscribe(this);
}

void DataConflictDisplay::ShowConflict() {
    GetSceneObject().SetActive(true);
    // A choice left from an earlier conflict is cleared, so that the player has to pick again.
    if (toggleGroup) toggleGroup->SetAllTogglesOff(true);
    if (serverDataTimeText) {
        const std::optional<Ostrello::GameProfile>& profile =
            Ostrello::FirebasePlayerDataManager::PlayerGameProfile();
        std::optional<Engine::DateTimeOffset> time;
        // A profile that was never updated shows its creation time; with neither time, or no
        // profile, the text is a dash.
        if (profile) time = profile->LastUpdatedAt ? profile->LastUpdatedAt : profile->CreatedAt;
        serverDataTimeText->text = time ? LocalText(time->utc) : std::string("-");
    }
    if (localDataTimeText)
        localDataTimeText->text =
            LocalText(Ostrello::FirebasePlayerDataManager::LocalPlayerDataUpdatedTime());
}

// Without a toggle group this is false, so `Choose` does nothing.
bool DataConflictDisplay::AnyToggleOn() const { return toggleGroup && toggleGroup->AnyTogglesOn(); }

void DataConflictDisplay::OnToggle(bool /*on*/) {
    if (selectButton) selectButton->SetInteractable(AnyToggleOn());
}

void DataConflictDisplay::Choose() {
    if (!AnyToggleOn()) return;
    Ostrello::FirebasePlayerDataManager* playerData = Ostrello::FirebasePlayerDataManager::Instance();
    if (!playerData)
        throw std::runtime_error("No FirebasePlayerDataManager is loaded to settle the conflict");
    // A server game that cannot be taken throws here, and the dialog stays for another choice.
    playerData->ResolveConflict(localToggle && localToggle->IsOn());
    GetSceneObject().SetActive(false);
}
