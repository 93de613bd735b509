/*
 * Tracks which objects stand for an entity, whether the entity is unlocked, where it sits in its
 * chain of parents and what data it holds by key. The object lists and the signals are shared by
 * all entities of a run and are found by entity id. The unlock flag lives in the persistent data
 * under a key made from the id, so saving and loading pass through that same flag. Keyed data is
 * read from `information`, which is built from the stored rows after loading.
 */
#include "foundation/entities/entity.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/world.h"
#include "foundation/application/persistent_data.h"
#include "foundation/values/value_conversion.h"

namespace Ostrello {
namespace {

struct EntityState {
    std::unordered_map<int, std::vector<Engine::Ref<Engine::Object>>> entities;
    Engine::Signal<Entity&, Engine::Object&> registered;
    Engine::Signal<Entity&, Engine::Object&> deregistered;
    Engine::Signal<Entity&> unlocked;
};

EntityState& State() { return Engine::World::Current().RunStatic<EntityState>(); }

}  // namespace

void Entity::Describe(Engine::TypeBuilder<Entity>& type) {
    type.Field("parent", &Entity::parent)
        .Field("unlockedByDefault", &Entity::unlockedByDefault)
        .Field("description", &Entity::description)
        .Field("data", &Entity::data)
        .Method("Unlock", &Entity::Unlock)
        .Method("Lock", &Entity::Lock);
}

Engine::Signal<Entity&, Engine::Object&>& Entity::onEntityRegistered() { return State().registered; }
Engine::Signal<Entity&, Engine::Object&>& Entity::onEntityDeregistered() { return State().deregistered; }
Engine::Signal<Entity&>& Entity::onEntityUnlocked() { return State().unlocked; }

void Entity::RegisterEntity(Entity& entity, Engine::Object& object) {
    // Nothing checks for repeats: an object registered twice is listed twice and needs two
    // deregistrations.
    State().entities[entity.id].emplace_back(&object);
    onEntityRegistered().Raise(entity, object);
}

// Removes one registration at most, and raises the signal only when there was one to remove.
void Entity::DeregisterEntity(Entity& entity, Engine::Object& object) {
    auto found = State().entities.find(entity.id);
    if (found == State().entities.end()) return;
    auto& objects = found->second;
    auto first = std::find_if(objects.begin(), objects.end(),
                              [&](const Engine::Ref<Engine::Object>& each) { return each.Get() == &object; });
    if (first == objects.end()) return;
    objects.erase(first);
    onEntityDeregistered().Raise(entity, object);
}

std::vector<Engine::Object*> Entity::FindEnityObjects(const Entity& entity) {
    std::vector<Engine::Object*> live;
    auto found = State().entities.find(entity.id);
    if (found == State().entities.end()) return live;
    // Objects destroyed without being deregistered leave empty references in the list, which are
    // passed over here.
    for (const auto& object : found->second)
        if (object) live.push_back(object.Get());
    return live;
}

std::vector<std::any> Entity::UnsortedData() {
    std::vector<std::any> values;
    values.reserve(data.size());
    // Reads the rows and not the lookup, so rows with an empty or repeated key are included, in
    // stored order.
    for (const DynamicValueData& row : data) values.push_back(row.dynamicValue.Value());
    return values;
}

const std::string& Entity::PrefsKey() {
    // Built on first use and then kept, so a later change of `id` would not reach the key.
    if (cachedPrefsKey_.empty()) cachedPrefsKey_ = std::string(PREFS_PREFIX) + std::to_string(id);
    return cachedPrefsKey_;
}

bool Entity::IsUnlocked() { return unlockedByDefault || PersistentData::GetInt(PrefsKey(), 0) == 1; }

// Differs from `IsUnlocked` once a flag is stored: for an entity unlocked by default, `Lock`
// stores 0 and this returns 0, while `IsUnlocked` stays true.
std::int32_t Entity::StoredFlag() { return PersistentData::GetInt(PrefsKey(), unlockedByDefault ? 1 : 0); }

void Entity::Unlock() {
    // Unlocking again returns here, so the listeners hear only of a change from locked to
    // unlocked.
    if (StoredFlag() == 1) return;
    PersistentData::SetInt(PrefsKey(), 1);
    onEntityUnlocked().Raise(*this);
}

void Entity::Lock() { PersistentData::SetInt(PrefsKey(), 0); }

// Returns the entity where `stop` held, else the root, or the last one before the chain repeats,
// with `looped` set. With ids 1 and 2 as each other's parent, a climb from 1 that never stops
// returns 2. Callers that look for a match must test the result, since reaching the root is no
// match.
template <class Stop>
Entity* Entity::Climb(Stop&& stop, bool& looped) {
    looped = false;
    // The ids passed so far. Chains are a few kinds deep and are climbed in every frame by the
    // visitors' choices, so the first ones are kept in place and only a long chain allocates.
    std::array<int, 16> near{};
    std::size_t nearCount = 0;
    std::unordered_set<int> far;
    auto passed = [&](int someId) {
        // Only the filled slots are searched; the unused ones hold 0 and would pass for an entity
        // with id 0.
        return std::find(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(nearCount), someId) !=
                   near.begin() + static_cast<std::ptrdiff_t>(nearCount) ||
               far.contains(someId);
    };
    Entity* current = this;
    while (!stop(*current)) {
        if (nearCount < near.size())
            near[nearCount++] = current->id;
        else
            far.insert(current->id);
        Entity* up = current->parent.Get();
        if (!up) break;
        if (passed(up->id)) {
            Engine::Log::Error("{} parent check caused infinite loop", current->name);
            looped = true;
            break;
        }
        current = up;
    }
    return current;
}

bool Entity::IsEntity(const Entity* entity) {
    if (!entity) return false;
    const int wanted = entity->id;
    bool looped = false;
    // The entity itself is tested first, so it counts as its own kind. Ids are compared, not
    // addresses, so another instance with the same id matches too.
    Entity* reached = Climb([wanted](const Entity& each) { return each.id == wanted; }, looped);
    return !looped && reached->id == wanted;
}

Entity* Entity::GetRoot() {
    bool looped = false;
    return Climb([](const Entity&) { return false; }, looped);
}

RuntimeType Entity::GetDataType(const std::string& key) const {
    auto found = information.find(key);
    if (found == information.end()) return {};
    return RuntimeType::OfValue(found->second);
}

std::optional<std::any> Entity::GetDataValue(const std::string& key) {
    auto found = information.find(key);
    if (found == information.end()) return std::nullopt;
    return DynamicValue::Resolve(found->second);
}

void Entity::LogWrongType(const std::string& key, const std::string& typeName) const {
    Engine::Log::Error("{} does not have data for key {} of type {}", name, key, typeName);
}

void Entity::OnAfterDeserialize() {
    information.clear();
    for (const DynamicValueData& row : data) {
        // The first row of a key wins and later ones are ignored, unlike in `DataDictionary`,
        // which renames them.
        if (row.key.empty() || information.contains(row.key)) continue;
        information.emplace(row.key, row.dynamicValue.DecodedValue());
    }
}

bool Entity::ApplyPatch() {
    if (!Key::ApplyPatch()) return false;
    auto* registered = PatchTarget<Entity>("an entity");
    if (!registered) return false;
    registered->description = description;
    registered->unlockedByDefault = unlockedByDefault;
    // Copying the lookup makes the patched values visible to reads by key on the registered entity
    // without a reload.
    registered->information = information;
    return true;
}

void Entity::SetSaveData(const SaveDataMap& saveData) {
    const SaveDataKeyValuePair* found = saveData.Find(PrefsKey());
    // Without a saved entry the default is written, so a flag left from earlier play does not
    // survive loading. No unlock signal is raised on this path.
    const std::int32_t flag = found ? Convert::ToInt32(found->value) : (unlockedByDefault ? 1 : 0);
    PersistentData::SetInt(PrefsKey(), flag);
}

void Entity::GetSaveData(SaveDataMap& saveData) {
    saveData.Set(PrefsKey(), {Name(), std::int64_t{StoredFlag()}});
}

}  // namespace Ostrello
