/*
 * Covers buying an entity with points, counting the unlocked ones on a scroll page and announcing
 * unlocks on a panel. The purchase calls Unlock, and the panel, subscribed to the unlock event,
 * either shows the entity at once or adds its id to a saved queue. CheckUnlockedEntities later
 * empties that queue and starts a routine that shows the entities one after another, waiting for
 * the panel to be hidden in between.
 */
#include "services/entities/entity_unlock.h"

#include <stdexcept>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "foundation/application/application_manager.h"
#include "foundation/application/persistent_data.h"
#include "foundation/extensions/hierarchy_extensions.h"
#include "foundation/extensions/interface_extensions.h"
#include "foundation/gameplay/points.h"
#include "foundation/scrolling/scroll_snap.h"
#include "foundation/serialization/serialize.h"
#include "services/entities/entity_buttons.h"

namespace Ostrello {

void EntityUnlockButton::Describe(Engine::TypeBuilder<EntityUnlockButton>& type) {
    type.Field("currencyObject", &EntityUnlockButton::currencyObject)
        .Field("costKey", &EntityUnlockButton::costKey)
        .Field("onSuccess", &EntityUnlockButton::onSuccess)
        .Field("onFail", &EntityUnlockButton::onFail)
        .Method("TryPurchase", &EntityUnlockButton::TryPurchase);
}

void EntityUnlockButton::OnCreated() {
    EntityDisplay::OnCreated();
    currency = ExtensionMethods::Validate<IPoints>(currencyObject, currencyObject);
    if (auto* button = GetComponent<Engine::Button>())
        listener_ = button->onClick.AddListener([this] { TryPurchase(); });
}

void EntityUnlockButton::OnDestroyed() {
    EntityDisplay::OnDestroyed();
    // The button is looked up again because creation did not keep it, only the listener's number.
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.RemoveListener(listener_);
}

// Nothing is drawn; the entity is only remembered as what TryPurchase will sell.
void EntityUnlockButton::ShowEntityInfo(Entity* shown) { entity = shown; }

void EntityUnlockButton::TryPurchase() {
    Entity* sold = entity.Get();
    IPoints* points = currency.Get();
    if (!sold || !points)
        throw std::runtime_error("The unlock button on " + GetSceneObject().Path() +
                                 " needs an entity and a currency");
    // An entity without a cost under costKey counts as costing 0.
    const std::int32_t cost = sold->GetData<int>(costKey, 0);
    // Having exactly the cost is enough: 50 points buy at a cost of 50, while 49 invoke onFail and
    // change nothing.
    if (points->Value() < cost) {
        onFail.Invoke();
        return;
    }
    // Unlocking comes before the charge, so if it throws no points are taken. onSuccess comes
    // last, so its listeners find the entity unlocked and the points already reduced.
    sold->Unlock();
    points->AddPoints(-cost);
    onSuccess.Invoke();
}

void EntityUnlockCounter::Describe(Engine::TypeBuilder<EntityUnlockCounter>& type) {
    type.Field("scrollSnap", &EntityUnlockCounter::scrollSnap)
        .Method("IndexChanged", &EntityUnlockCounter::IndexChanged);
}

void EntityUnlockCounter::OnCreated() {
    Component::OnCreated();
    // IndexChanged throws without this text, so it must be found before the first count.
    text_ = GetComponent<Engine::Text>();
    if (ScrollSnap* snap = scrollSnap.Get())
        listener_ = snap->onIndexChanged.AddListener([this](int index) { IndexChanged(index); });
}

void EntityUnlockCounter::OnEnabled() {
    Component::OnEnabled();
    // Counts again on enabling, since entities may have been unlocked since the last index change.
    if (ScrollSnap* snap = scrollSnap.Get()) IndexChanged(snap->CurrentIndex());
}

void EntityUnlockCounter::OnDestroyed() {
    Component::OnDestroyed();
    if (ScrollSnap* snap = scrollSnap.Get()) snap->onIndexChanged.RemoveListener(listener_);
}

void EntityUnlockCounter::IndexChanged(int index) {
    Engine::Text* text = text_.Get();
    ScrollSnap* snap = scrollSnap.Get();
    if (!text || !snap || !snap->content)
        throw std::runtime_error("The unlock counter on " + GetSceneObject().Path() +
                                 " needs a text and a scroll snap");
    // A negative index means no page. It has to be caught before the cast, which would turn it
    // into a huge unsigned number.
    Engine::SceneObject* page = index < 0 ? nullptr
                                          : ExtensionMethods::GetActiveChild(snap->content->GetSceneObject(),
                                                                             static_cast<std::size_t>(index));
    auto* view = page ? page->GetComponent<Engine::ScrollRect>() : nullptr;
    int total = 0;
    int unlocked = 0;
    // A page without a scroll view or content leaves the total at 0, which clears the text below.
    if (view && view->content) {
        const Engine::SceneObject& list = view->content->GetSceneObject();
        for (std::size_t i = 0; i < list.ChildCount(); ++i) {
            auto* button = list.Child(i).GetComponent<EntityButton>();
            // Only direct children with an EntityButton count, so headings or spacers in the list
            // do not.
            if (!button) continue;
            ++total;
            // A button without an entity raises the total but not the unlocked count. With four
            // buttons, one of them empty and two showing unlocked entities, the text reads 2/4.
            if (Entity* shown = button->Key(); shown && shown->IsUnlocked()) ++unlocked;
        }
    }
    text->text = total > 0 ? Engine::Format("{0}/{1}", unlocked, total).text : std::string();
}

void EntityUnlockDisplay::Describe(Engine::TypeBuilder<EntityUnlockDisplay>& type) {
    type.Field("type", &EntityUnlockDisplay::type)
        .Field("showOnEntityUnlock", &EntityUnlockDisplay::showOnEntityUnlock)
        .Method("EntityUnlocked", &EntityUnlockDisplay::EntityUnlocked)
        .Method("UnlockLater", &EntityUnlockDisplay::UnlockLater)
        .Method("CheckUnlockedEntities", &EntityUnlockDisplay::CheckUnlockedEntities);
}

void EntityUnlockDisplay::OnCreated() {
    DisplayBehaviour::OnCreated();
    std::vector<EntityDisplay*> found;
    GetSceneObject().GetComponentsInChildren(found, true);
    // Collected once, so displays added below this object later are not filled.
    displays.assign(found.begin(), found.end());
    Entity::onEntityUnlocked().Subscribe(this, [this](Entity& unlocked) {
        if (showOnEntityUnlock)
            EntityUnlocked(&unlocked);
        else
            UnlockLater(&unlocked);
    });
}

std::string EntityUnlockDisplay::PrefsKey() const {
    if (!type)
        throw std::runtime_error("The unlock display on " + GetSceneObject().Path() +
                                 " has no type to queue by");
    // The type's id is part of the key, so displays of different types keep separate queues and
    // displays of one type share theirs.
    return std::string(UNLOCK_LATER_KEY) + std::to_string(type->id);
}

void EntityUnlockDisplay::EntityUnlocked(Entity* unlocked) {
    // The object is activated before its displays are filled, so a display that switches off its
    // own object still has the last word on that.
    GetSceneObject().SetActive(true);
    for (const Engine::Ref<EntityDisplay>& display : displays)
        if (display) display->ShowEntityInfo(unlocked);
    Show();
}

std::vector<std::int32_t> EntityUnlockDisplay::LoadQueue() const {
    const std::string key = PrefsKey();
    // No record is the normal empty queue and is not logged, unlike a record that fails to read.
    if (!PersistentData::HasKey(key)) return {};
    try {
        std::any read = Serialization::Serialize::DeserializeObject(PersistentData::GetString(key),
                                                                    typeid(std::vector<std::int32_t>));
        if (const auto* ids = std::any_cast<std::vector<std::int32_t>>(&read)) return *ids;
        Engine::Log::Error("The record {} is not a list of ids; it counts as empty", key);
    } catch (const std::exception& error) {
        // The error stops here, so a damaged record does not block the caller. The next
        // UnlockLater then writes a fresh list over it.
        Engine::Log::Error("The record {} cannot be read ({}); it counts as empty", key, error.what());
    }
    return {};
}

void EntityUnlockDisplay::UnlockLater(Entity* unlocked) {
    if (!unlocked)
        throw std::invalid_argument("The unlock display on " + GetSceneObject().Path() +
                                    " was given no entity");
    // The whole list is read, extended and written back, which keeps the order of the unlocks: 3
    // and 7 in the record and a new 9 give 3, 7, 9.
    std::vector<std::int32_t> ids = LoadQueue();
    ids.push_back(unlocked->id);
    PersistentData::SetString(PrefsKey(), Serialization::Serialize::SerializeObject(ids));
}

void EntityUnlockDisplay::CheckUnlockedEntities() {
    const std::vector<std::int32_t> ids = LoadQueue();
    if (ids.empty()) return;
    // An id whose entity is no longer registered has nothing to show; the others still do.
    std::vector<Engine::Ref<Entity>> entities;
    for (std::int32_t id : ids)
        if (Entity* each = Key::GetKey<Entity>(id)) entities.emplace_back(each);
    if (ApplicationManager* manager = ApplicationManager::Instance())
        manager->StartRoutine(UnlockAll(this, std::move(entities)));
    // From here on the record is gone, so another check does not show the same entities again, and
    // a later unlock starts a new list.
    PersistentData::DeleteKey(PrefsKey());
}

// Both parameters are taken by value, because the routine goes on after CheckUnlockedEntities has
// returned and its locals are gone.
Engine::Routine EntityUnlockDisplay::UnlockAll(Engine::Ref<EntityUnlockDisplay> display,
                                               std::vector<Engine::Ref<Entity>> entities) {
    for (const Engine::Ref<Entity>& each : entities) {
        EntityUnlockDisplay* panel = display.Get();
        // With the panel destroyed there is nowhere to show the rest, so the routine ends.
        if (!panel) co_return;
        // An entity may have gone while earlier ones were on screen; its turn is skipped.
        if (!each) continue;
        panel->EntityUnlocked(each.Get());
        // Waits until the panel is hidden before the next entity takes its place. The reference is
        // read again each frame, so a panel destroyed during the wait ends the loop instead of
        // being used.
        while ((panel = display.Get()) && panel->GetSceneObject().ActiveInHierarchy())
            co_await Engine::NextFrame{};
    }
}

}  // namespace Ostrello
