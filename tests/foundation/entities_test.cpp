/*
 * Checks entities, preference save data and data dictionaries by loading small YAML files and
 * comparing what the loaded objects return with the preference store, the save maps and the log.
 * Load fills the fixture's library and then registers its keys, which lookups by id depend on; Get
 * fetches a typed object by path. Unlock flags go to the store under a name made from the entity's
 * id, and pass to and from a save through a SaveDataMap. The unlock and registry events are static
 * members of Entity, so a subscriber hears about every entity and not just one.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_library.h"
#include "foundation/entities/data_dictionary.h"
#include "foundation/entities/entity.h"
#include "foundation/entities/preference_save_data.h"
#include "foundation/foundation_fixture.h"
#include "foundation/values/value_errors.h"

namespace {

using Ostrello::DataDictionary;
using Ostrello::Entity;
using Ostrello::Key;
namespace PersistentData = Ostrello::PersistentData;
using Ostrello::SaveDataMap;
using Level = Engine::Log::Level;

class EntityTest : public Testing::FoundationTest {
protected:
    // Loads content files (so that the after-load hooks run) and registers their keys.
    void Load(const Engine::ContentFiles& files) {
        library_.Load(files);
        // ASSERT_EQ returns from the function it stands in, which must therefore return void.
        // After a failed load the keys below are not registered.
        ASSERT_EQ(library_.ErrorCount(), 0);
        std::vector<Engine::Object*> keys;
        for (Key* key : library_.All<Key>()) keys.push_back(key);
        Key::InitializeKeys(keys);
    }
    template <class T>
    T& Get(const std::string& path) {
        T* asset = library_.Get<T>(path);
        EXPECT_NE(asset, nullptr) << path;
        return *asset;
    }

    Engine::ContentLibrary library_;
};

TEST_F(EntityTest, UnlockingStoresTheFlagAndRaisesOnlyOnChange) {
    Load({{"assets/open.yaml", "Entity: {id: 1}"},
          {"assets/shut.yaml", "Entity: {id: 2, unlockedByDefault: false}"}});
    Entity& open = Get<Entity>("assets/open");
    Entity& shut = Get<Entity>("assets/shut");
    std::vector<std::string> unlocked;
    Entity::onEntityUnlocked().Subscribe(nullptr, [&](Entity& entity) { unlocked.push_back(entity.name); });

    EXPECT_TRUE(open.IsUnlocked());
    open.Unlock();
    // Unlocking an entity that is already unlocked by default writes nothing to the store, yet the
    // save still gets a 1 for it.
    EXPECT_FALSE(store_->HasKey("Unlocked1"));
    SaveDataMap save;
    open.GetSaveData(save);
    // The map is searched by the stored flag's name, while the key inside the entry is the
    // entity's own name.
    EXPECT_EQ(save.Find("Unlocked1")->key, "open");
    EXPECT_EQ(std::get<std::int64_t>(save.Find("Unlocked1")->value), 1);

    EXPECT_FALSE(shut.IsUnlocked());
    shut.Unlock();
    // The second call finds the flag already set and raises nothing, so the name is recorded once.
    shut.Unlock();
    EXPECT_TRUE(shut.IsUnlocked());
    EXPECT_EQ(PersistentData::GetInt("Unlocked2"), 1);
    EXPECT_EQ(unlocked, std::vector<std::string>{"shut"});

    // Locking one that is unlocked by default shows only in the stored flag and the save.
    open.Lock();
    EXPECT_TRUE(open.IsUnlocked());
    open.GetSaveData(save);
    EXPECT_EQ(std::get<std::int64_t>(save.Find("Unlocked1")->value), 0);
    // The stored 0 makes this a change, so it writes 1 and raises the event, although IsUnlocked
    // returned true throughout.
    open.Unlock();
    EXPECT_EQ(PersistentData::GetInt("Unlocked1"), 1);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"shut", "open"}));
}

TEST_F(EntityTest, TakingTheSaveConvertsItsValuesAndResetsMissingOnes) {
    Load({{"assets/shut.yaml", "Entity: {id: 2, unlockedByDefault: false}"}});
    Entity& shut = Get<Entity>("assets/shut");
    int raised = 0;
    Entity::onEntityUnlocked().Subscribe(nullptr, [&](Entity&) { ++raised; });
    struct Row {
        Ostrello::SaveDataValue value;
        std::int32_t stored;
    };
    // Halves round to the even neighbour, so 2.5 is stored as 2 and 3.5 as 4. Text holding a
    // number is parsed, and an empty value counts as 0.
    for (const Row& row : {Row{std::int64_t{1}, 1}, Row{2.5, 2}, Row{3.5, 4}, Row{std::string("1"), 1},
                           Row{std::monostate{}, 0}}) {
        SaveDataMap save;
        save.Set("Unlocked2", {"shut", row.value});
        shut.SetSaveData(save);
        // The fallback of -1 tells a stored 0 from a flag that was never written.
        EXPECT_EQ(PersistentData::GetInt("Unlocked2", -1), row.stored);
    }
    SaveDataMap text;
    text.Set("Unlocked2", {"shut", std::string("yes")});
    EXPECT_THROW(shut.SetSaveData(text), Ostrello::FormatError);
    SaveDataMap missing;
    // An entry missing from the save is written as 0, not left at its earlier value.
    shut.SetSaveData(missing);
    EXPECT_EQ(PersistentData::GetInt("Unlocked2", -1), 0);
    // Taking a save is silent: no unlock event is raised, even where the flag goes from 0 to 1.
    EXPECT_EQ(raised, 0);
}

TEST_F(EntityTest, DataRowsAreReadByKeyAndType) {
    Load({
        {"assets/family.yaml", "Entity:\n  id: 10\n  data: [{key: legs, dynamicValue: {int: 4}}]"},
        {"assets/oak.yaml",
         "Entity:\n"
         "  id: 11\n"
         "  parent: assets/family\n"
         "  data:\n"
         "    - {key: size, dynamicValue: {int: 2}}\n"
         "    - {key: size, dynamicValue: {int: 5}}\n"
         "    - {key: '', dynamicValue: {int: 9}}\n"
         "    - {key: tint, dynamicValue: {Color: '#00FF00'}}\n"
         "    - {key: kin, dynamicValue: {Object: assets/family}}\n"
         "    - {key: none, dynamicValue: {Object: null}}\n"
         "    - {key: later, dynamicValue: {KeyField: 40}}\n"},
    });
    Entity& family = Get<Entity>("assets/family");
    Entity& oak = Get<Entity>("assets/oak");
    // Of two rows with the same key the first wins, so size is 2 and not 5.
    EXPECT_EQ(oak.GetData<int>("size", -1), 2);
    // The raw rows keep the duplicate and the empty key, seven in all, while the lookup leaves the
    // empty key out.
    EXPECT_EQ(oak.UnsortedData().size(), 7u);
    EXPECT_FALSE(oak.HasData(""));
    EXPECT_EQ(oak.GetData<Engine::Color>("tint", {}), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(oak.GetData<Entity*>("kin", nullptr), &family);
    // A row holding null is present, so null is returned and not the fallback.
    EXPECT_EQ(oak.GetData<Entity*>("none", &oak), nullptr);
    EXPECT_EQ(oak.GetData<int>("absent", 7), 7);
    EXPECT_EQ(oak.GetDataType("size").Name(), "int");
    EXPECT_TRUE(oak.GetDataType("absent").IsNone());
    // Asking for an absent key gives the fallback without logging an error. Only a row of another
    // type logs one, as the next read shows.
    EXPECT_EQ(log_.Count(Level::Error), 0);

    // The int is not converted to float: the caller gets its own fallback back.
    EXPECT_EQ(oak.GetData<float>("size", 1.5f), 1.5f);
    EXPECT_TRUE(log_.Contains(Level::Error, "oak does not have data for key size of type float"));
    // A key registered after the entity loaded is found when the row is read.
    EXPECT_EQ(oak.GetData<Key*>("later", &oak), nullptr);
    Key late;
    late.id = 40;
    Key::InitializeKeys(std::vector<Engine::Object*>{&late});
    EXPECT_EQ(oak.GetData<Key*>("later", nullptr), &late);

    // Oak has no legs row, so the value 4 comes from its parent. Family has no parent to ask, so
    // its fallback comes back.
    EXPECT_EQ(oak.GetDataFromParent<int>("legs", 0), 4);
    EXPECT_EQ(family.GetDataFromParent<int>("size", -1), -1);
    // Once oak has a row of its own, that row is used before the parent's.
    oak.SetData("legs", 6);
    EXPECT_EQ(oak.GetDataFromParent<int>("legs", 0), 6);
}

TEST_F(EntityTest, ParentChainsAreFollowedByIdAndLoopsEnd) {
    Load({
        {"assets/root.yaml", "Entity: {id: 1}"},
        {"assets/mid.yaml", "Entity: {id: 2, parent: assets/root}"},
        {"assets/leaf.yaml", "Entity: {id: 3, parent: assets/mid}"},
        {"assets/twin.yaml", "Entity: {id: 2}"},
        {"assets/self.yaml", "Entity: {id: 5, parent: assets/self}"},
        {"assets/ping.yaml", "Entity: {id: 6, parent: assets/pong}"},
        {"assets/pong.yaml", "Entity: {id: 7, parent: assets/ping}"},
    });
    Entity& leaf = Get<Entity>("assets/leaf");
    EXPECT_TRUE(leaf.IsEntity(&Get<Entity>("assets/root")));
    // Twin is not in leaf's chain, but it shares id 2 with mid, and the comparison goes by id and
    // not by object.
    EXPECT_TRUE(leaf.IsEntity(&Get<Entity>("assets/twin")));  // the same id
    EXPECT_FALSE(Get<Entity>("assets/root").IsEntity(&leaf));
    EXPECT_FALSE(leaf.IsEntity(nullptr));
    EXPECT_EQ(leaf.GetRoot(), &Get<Entity>("assets/root"));
    EXPECT_FALSE(log_.Contains(Level::Error, "infinite loop"));

    EXPECT_FALSE(Get<Entity>("assets/self").IsEntity(&leaf));
    EXPECT_TRUE(log_.Contains(Level::Error, "self parent check caused infinite loop"));
    // The walk goes from ping to pong and back to ping. It ends there, returns false and names
    // pong, the last entity before the repeat.
    EXPECT_FALSE(Get<Entity>("assets/ping").IsEntity(&leaf));
    EXPECT_TRUE(log_.Contains(Level::Error, "pong parent check caused infinite loop"));
    // GetRoot also stops at the last entity before a repeat, so ping's root is pong, and an entity
    // that is its own parent is its own root.
    EXPECT_EQ(Get<Entity>("assets/ping").GetRoot(), &Get<Entity>("assets/pong"));
    EXPECT_EQ(Get<Entity>("assets/self").GetRoot(), &Get<Entity>("assets/self"));
}

TEST_F(EntityTest, TheRegistryListsLiveObjectsAndRaisesForEachChange) {
    Load({{"assets/oak.yaml", "Entity: {id: 1}"}, {"assets/elm.yaml", "Entity: {id: 2}"}});
    Entity& oak = Get<Entity>("assets/oak");
    Engine::SceneObject& a = Create("A");
    Engine::SceneObject& b = Create("B");
    std::vector<std::string> seen;
    Entity::onEntityRegistered().Subscribe(nullptr,
                                           [&](Entity&, Engine::Object& o) { seen.push_back("+" + o.name); });
    Entity::onEntityDeregistered().Subscribe(
        nullptr, [&](Entity&, Engine::Object& o) { seen.push_back("-" + o.name); });
    Entity::RegisterEntity(oak, a);
    Entity::RegisterEntity(oak, b);
    // Registering the same object twice is allowed and raises the event again, so the list is now
    // a, b, a.
    Entity::RegisterEntity(oak, a);
    // One call removes one occurrence, the earliest, which leaves b, a.
    Entity::DeregisterEntity(oak, a);
    EXPECT_EQ(Entity::FindEnityObjects(oak), (std::vector<Engine::Object*>{&b, &a}));
    EXPECT_EQ(seen, (std::vector<std::string>{"+A", "+B", "+A", "-A"}));
    // One that never had an object: nothing to find or remove.
    Entity& elm = Get<Entity>("assets/elm");
    EXPECT_TRUE(Entity::FindEnityObjects(elm).empty());
    Entity::DeregisterEntity(elm, a);
    EXPECT_EQ(seen.size(), 4u);
    // A destroyed object drops out of the results without having been deregistered.
    world_->DestroyImmediate(b);
    EXPECT_EQ(Entity::FindEnityObjects(oak), std::vector<Engine::Object*>{&a});
}

TEST_F(EntityTest, APatchReplacesDescriptionUnlockAndLookupButNotRows) {
    Load({{"assets/oak.yaml",
           "Entity:\n  id: 1\n  description: old\n  data: [{key: size, dynamicValue: {int: 2}}]"}});
    Engine::ContentLibrary patches;
    // This calls the library's own Load and not the fixture's, so the patch entities are not
    // registered and id 1 still leads to the original oak.
    patches.Load({{"assets/oak.yaml",
                   "Entity:\n  id: 1\n  description: new\n  unlockedByDefault: false\n"
                   "  data: [{key: size, dynamicValue: {int: 9}}]"},
                  {"assets/plain.yaml", "Key: {id: 2}"},
                  {"assets/stray.yaml", "Entity: {id: 2}"}});
    Entity& oak = Get<Entity>("assets/oak");
    // The patch finds its target by id and changes that object in place, so the reference taken
    // before sees the new values.
    EXPECT_TRUE(patches.Get<Entity>("assets/oak")->ApplyPatch());
    EXPECT_EQ(oak.Description(), "new");
    EXPECT_FALSE(oak.unlockedByDefault);
    // Reads through the lookup give the patched 9, while the raw row keeps the 2 it was loaded
    // with.
    EXPECT_EQ(oak.GetData<int>("size", 0), 9);
    EXPECT_EQ(std::any_cast<std::int32_t>(oak.UnsortedData().at(0)), 2);

    // Id 2 now belongs to a plain key, so the stray patch finds a target of the wrong kind,
    // returns false and logs an error.
    Key::InitializeKeys(std::vector<Engine::Object*>{patches.Get<Key>("assets/plain")});
    EXPECT_FALSE(patches.Get<Entity>("assets/stray")->ApplyPatch());
    EXPECT_TRUE(log_.Contains(Level::Error, "is not an entity"));
}

TEST_F(EntityTest, PreferenceSaveDataCarriesOnePreferenceOfItsType) {
    Load({{"assets/name.yaml", "PreferenceSaveData: {prefsKey: PlayerName, defaultStringValue: Guest}"},
          {"assets/count.yaml", "PreferenceSaveData: {prefsKey: Visits, valueType: Int, defaultIntValue: 3}"},
          {"assets/speed.yaml", "PreferenceSaveData: {prefsKey: Speed, valueType: Float}"}});
    auto& name = Get<Ostrello::PreferenceSaveData>("assets/name");
    auto& count = Get<Ostrello::PreferenceSaveData>("assets/count");
    auto& speed = Get<Ostrello::PreferenceSaveData>("assets/speed");
    SaveDataMap save;
    // Nothing has been stored yet, so each writes its default. The first file names no valueType
    // and is saved as a string.
    for (auto* each : {&name, &count, &speed}) each->GetSaveData(save);
    EXPECT_EQ(std::get<std::string>(save.Find("PlayerName")->value), "Guest");
    EXPECT_EQ(std::get<std::int64_t>(save.Find("Visits")->value), 3);
    EXPECT_EQ(save.Find("Visits")->key, "count");

    SaveDataMap back;
    back.Set("PlayerName", {"name", std::string("Ada")});
    // Numbers are converted to the preference's own type: the double 7.0 becomes the int 7, and
    // the integer 2 below becomes the float 2.
    back.Set("Visits", {"count", 7.0});
    back.Set("Speed", {"speed", std::int64_t{2}});
    for (auto* each : {&name, &count, &speed}) each->SetSaveData(back);
    EXPECT_EQ(PersistentData::GetString("PlayerName"), "Ada");
    EXPECT_EQ(PersistentData::GetInt("Visits"), 7);
    EXPECT_EQ(PersistentData::GetFloat("Speed"), 2.0f);
    SaveDataMap empty;
    // A save without the entry puts the default 3 back in place of the stored 7.
    count.SetSaveData(empty);
    EXPECT_EQ(PersistentData::GetInt("Visits"), 3);
    SaveDataMap wrong;
    wrong.Set("PlayerName", {"name", std::int64_t{5}});
    // An integer is not turned into text for a string preference; it throws.
    EXPECT_THROW(name.SetSaveData(wrong), Ostrello::InvalidConversionError);
}

TEST_F(EntityTest, ADataDictionaryLooksUpWhatItLoadedWith) {
    Load({{"assets/config.yaml",
           "DataDictionary:\n"
           "  id: 4\n"
           "  data:\n"
           "    - {key: rate, value: {int: 1}}\n"
           "    - {key: rate, value: {int: 2}}\n"
           "    - {key: rate, value: {int: 3}}\n"
           "    - {key: title, value: {string: Grove}}\n"
           "    - {key: nothing, value: {Object: null}}\n"}});
    auto& config = Get<DataDictionary>("assets/config");
    // A repeated key gets a 1 appended until it is free: the second rate becomes rate1, and the
    // third finds rate1 taken and becomes rate11.
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"rate", "rate1", "rate11", "title", "nothing"}));
    EXPECT_EQ(config.Count(), 5);
    EXPECT_EQ(config.Get<int>("rate11", 0), 3);
    EXPECT_EQ(config.Get<std::string>("title", ""), "Grove");
    EXPECT_EQ(config.Get<Key*>("nothing", &config), nullptr);
    EXPECT_EQ(config.GetType("title").Name(), "string");
    // A value of another type throws here, where Entity::GetData logs an error and returns the
    // fallback.
    EXPECT_THROW(config.Get<float>("rate", 0), Ostrello::InvalidConversionError);
    EXPECT_EQ(config.Get<int>("absent", 8), 8);
    EXPECT_TRUE(log_.Contains(Level::Warning, "config does not contain a value with key absent"));

    // Changes reach the entries, and the lookup only at the next load.
    config.Set("rate", 10);
    config.Set("fresh", 2.5f);
    EXPECT_EQ(config.Get<int>("rate", 0), 1);
    EXPECT_FALSE(config.ContainsKey("fresh"));
    EXPECT_TRUE(config.UpdateKey("title", "name"));
    EXPECT_FALSE(config.UpdateKey("ghost", "name"));
    config.Remove("rate1");
    // This rebuilds the lookup from the entries, which brings in the new rate, the added fresh and
    // the key renamed from title to name.
    config.OnAfterDeserialize();
    EXPECT_EQ(config.Get<int>("rate", 0), 10);
    EXPECT_EQ(config.Get<float>("fresh", 0), 2.5f);
    EXPECT_EQ(config.Get<std::string>("name", ""), "Grove");
    // A double is refused, though the float 2.5f was accepted above.
    EXPECT_THROW(config.Set("wide", 2.0), Ostrello::UnsupportedTypeError);

    auto shared =
        std::make_shared<DataDictionary::Lookup>(DataDictionary::Lookup{{"a", 1}, {"b", std::string("x")}});
    // The dictionary shares this lookup and does not copy it, so an entry added later through the
    // pointer can be read from the dictionary.
    config.Initialize(shared);
    EXPECT_EQ(config.Keys(), (std::vector<std::string>{"a", "b"}));
    (*shared)["c"] = true;
    EXPECT_TRUE(config.Get<bool>("c", false));
}

}  // namespace
