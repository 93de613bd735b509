/*
 * Tests keys, the asset loading that registers them and the start-up moments at which each becomes
 * usable. The start-up tests write YAML assets and a scene, start the app, then run a frame so
 * that queued callbacks fire in order. The remaining tests build keys in memory and register them
 * by hand where lookup by id matters. Saved values live in the preference store under the name
 * joined with the key's id, which ties the two halves together.
 */
#include <gtest/gtest.h>

#include "foundation/app_fixture.h"
#include "foundation/application/persistent_data.h"
#include "foundation/foundation_fixture.h"
#include "foundation/keys/key.h"
#include "foundation/keys/key_field.h"
#include "foundation/keys/state_key.h"

namespace Samples {

// Records the start-up moments and the first frame as content sees them.
class MomentRecorder : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<MomentRecorder>&) {}
    // Static, so the test can read it without finding the component. It outlives a single test and
    // has to be cleared before a run.
    static std::vector<std::string>& Seen() {
        static std::vector<std::string> seen;
        return seen;
    }

protected:
    void OnCreated() override {
        Ostrello::AssetManager::InvokeOnAssetsLoaded([] {
            Seen().push_back("assets");
            // Asked while the queue runs: at once.
            Ostrello::AssetManager::InvokeOnAssetsLoaded([] { Seen().push_back("assets again"); });
        });
        Ostrello::AssetManager::InvokeOnAssetsLoaded([] { Seen().push_back("assets second"); });
        Ostrello::Key::InvokeOnKeysReady([] { Seen().push_back("keys"); });
    }
    void OnFrame() override {
        // Consecutive frames collapse into one entry, so the expected list doesn't depend on how
        // many frames have run.
        if (Seen().empty() || Seen().back() != "frame") Seen().push_back("frame");
    }
};

// A state key that counts its loads.
class Counter : public Ostrello::StateKey {
public:
    static void Describe(Engine::TypeBuilder<Counter>&) {}
    // The base class must be named: the Load declared here hides the overload that takes a name
    // and a default.
    void Load() override { loaded = Key::Load("Count", 0); }
    void Save() override { Key::Save("Count", loaded); }
    // Starts at -1 because an actual load without a stored value gives 0, so the two can be told
    // apart.
    int loaded = -1;
};

}  // namespace Samples

namespace {

using Ostrello::AssetManager;
using Ostrello::Key;

class StartUpTest : public Testing::AppTest {};

TEST_F(StartUpTest, TheThreeMomentsRunFromContentWithoutBundles) {
    Write("assets/keys/a.yaml", "Key: {id: 7}\n");
    Write("assets/keys/b.yaml", "Key: {id: 7}\n");
    Write("assets/keys/counter.yaml", "Counter: {id: 12}\n");
    Write("assets/keys/lazy.yaml", "Counter: {id: 13, autoLoad: false}\n");
    Scene("      - AssetManager: {}\n      - MomentRecorder: {}\n");
    Samples::MomentRecorder::Seen().clear();
    // The types are registered through the start callback so that the names Counter and
    // MomentRecorder in the YAML can be resolved.
    Start([] {
        Engine::TypeRegistry::Add<Samples::MomentRecorder, Engine::Component>("MomentRecorder");
        Engine::TypeRegistry::Add<Samples::Counter, Ostrello::StateKey>("Counter");
    });
    // Stored after start but before the first frame. The counter with id 12 loads during that
    // frame, under Count joined with 12, and so reads 5.
    Ostrello::PersistentData::SetInt("Count12", 5);

    // Resource keys are registered before the first scene; the first of an id stays.
    EXPECT_TRUE(AssetManager::ResourcesLoaded());
    EXPECT_FALSE(AssetManager::AssetsReady());
    ASSERT_NE(Key::GetKey(7), nullptr);
    EXPECT_EQ(Key::GetKey(7)->name, "a");
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Duplicate keys found on b with ID 7"));
    EXPECT_EQ(Key::GetKey("counter"), Key::GetKey(12));
    // Id 7 exists, but as a plain key; a typed lookup returns null for a key of another type.
    EXPECT_EQ(Key::GetKey<Samples::Counter>(7), nullptr);
    EXPECT_EQ(Key::FindAll<Samples::Counter>().size(), 2U);

    Frame();
    // The keys subscribed before the scene existed, so they are ready before its callbacks run.
    EXPECT_EQ(Samples::MomentRecorder::Seen(),
              (std::vector<std::string>{"keys", "assets", "assets again", "assets second", "frame"}));
    EXPECT_EQ(Key::GetKey<Samples::Counter>(12)->loaded, 5);
    // Turning autoLoad off leaves the key registered, as the count of two above shows, but its
    // Load isn't called.
    EXPECT_EQ(Key::GetKey<Samples::Counter>(13)->loaded, -1);
    // The loading task must be closed by now, or anything waiting on it would still see work in
    // progress.
    EXPECT_EQ(Ostrello::TaskObserver::GetTaskCount("Loading"), 0);

    bool ranAtOnce = false;
    // Once the moment has passed, a callback runs straight away, so capturing a local by reference
    // is fine here.
    Key::InvokeOnKeysReady([&] { ranAtOnce = true; });
    // An empty callback is logged as an error and doesn't throw.
    AssetManager::InvokeOnAssetsLoaded({});
    EXPECT_TRUE(ranAtOnce);
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "Can't invoke an empty action"));
}

TEST_F(StartUpTest, ALoadAllMadeEarlySeesContentAddedLater) {
    Write("assets/keys/oak.yaml", "Key: {id: 1}\n");
    Scene("      - AssetManager: {}\n");
    Start();
    // Both ranges are made before the extra key is added and walked only afterwards. They look up
    // their assets while being walked, not when created.
    auto keys = AssetManager::LoadAll<Key>();
    auto content = AssetManager::LoadAllContent<Key>();
    Key extra;
    extra.name = "extra";
    AssetManager::AddAssets({&extra});
    std::vector<std::string> names;
    for (Key* key : keys) names.push_back(key->name);
    EXPECT_EQ(names, (std::vector<std::string>{"oak", "extra"}));
    int contentCount = 0;
    // Anything other than the extra key adds 100, so a total of 1 proves there is exactly one
    // entry and that it is the right one. Had oak been included, the sum would be 101.
    for (Key* key : content) contentCount += key == &extra ? 1 : 100;
    EXPECT_EQ(contentCount, 1);
}

TEST_F(StartUpTest, APackerAddsItsAssetsToTheContentWhenItIsCreated) {
    Write("assets/keys/oak.yaml", "Key: {id: 1}\n");
    Write("assets/keys/elm.yaml", "Key: {id: 2}\n");
    Scene("      - AssetPacker: {assets: [assets/keys/elm]}\n      - AssetManager: {}\n");
    Start();
    Frame();
    std::vector<std::string> names;
    for (Key* key : AssetManager::LoadAllContent<Key>()) names.push_back(key->name);
    // Oak is still loaded as a resource but wasn't packed, so it doesn't count as content.
    EXPECT_EQ(names, std::vector<std::string>{"elm"});
}

class KeyTest : public Testing::FoundationTest {};

TEST_F(KeyTest, DisplayNamesDropOneLeadingGroupOrUnderscore) {
    struct Case {
        const char* asset;
        const char* display;
    };
    // Only one prefix is removed, so (A)(B) Oak keeps (B) and a double underscore keeps one. A
    // group at the end, or one that is never closed, is left alone.
    for (Case c : {Case{"(Tree) Oak", "Oak"}, Case{"_Oak", "Oak"}, Case{"(A)(B) Oak", "(B) Oak"},
                   Case{"Oak (Old)", "Oak (Old)"}, Case{"__Oak", "_Oak"}, Case{"(Open Oak", "(Open Oak"}}) {
        Key key;
        key.name = c.asset;
        EXPECT_EQ(key.Name(), c.display) << c.asset;
    }
    Key key;
    key.name = "(Tree) Oak";
    EXPECT_EQ(key.Name(), "Oak");
    // Assigning the field directly bypasses the cached display name; SetName, used below, takes
    // effect at once.
    key.name = "Elm";
    EXPECT_EQ(key.Name(), "Oak");  // cached until initialised
    key.Initialize();
    EXPECT_EQ(key.Name(), "Elm");
    key.SetName("_Ash");
    EXPECT_EQ(key.Name(), "Ash");
}

TEST_F(KeyTest, ValuesAreStoredUnderANameAndTheId) {
    Key key;
    key.id = 12;
    EXPECT_EQ(key.Load("Health", 100), 100);
    key.Save("Health", 3);
    // The argument's type picks the stored kind, so an int is kept as an int and not as text.
    EXPECT_EQ(store_->KindOf("Health12"), Engine::PreferenceStore::StoredKind::Int);
    EXPECT_EQ(key.Load("Health", 100), 3);
    key.Save("Speed", 1.5f);
    EXPECT_EQ(key.Load("Speed", 0.0f), 1.5f);
    // A string literal must be stored as text. It also converts to bool, a type that is refused
    // below.
    key.Save("Title", "Oak");
    EXPECT_EQ(key.Load("Title", ""), "Oak");
    key.Clear("Health");
    EXPECT_FALSE(store_->HasKey("Health12"));

    // The inner catch checks the message and rethrows, so the outer macro can still confirm the
    // exception type.
    EXPECT_THROW(
        {
            try {
                // Without the f suffix this is a double, which is refused although the float 1.5f
                // above was accepted.
                key.Save("Health", 2.5);
            } catch (const std::invalid_argument& error) {
                EXPECT_STREQ(error.what(), "Saving data of type double is not supported");
                throw;
            }
        },
        std::invalid_argument);
    EXPECT_THROW(key.Save("Health", true), std::invalid_argument);
    EXPECT_THROW(key.Load("Health", false), std::invalid_argument);
    // Health was cleared earlier, so its absence shows that the refused saves wrote nothing.
    EXPECT_FALSE(store_->HasKey("Health12"));
}

TEST_F(KeyTest, PatchesRenameTheRegisteredKeyOfTheirId) {
    Key oak;
    oak.name = "oak";
    oak.id = 3;
    std::vector<Key*> keys{&oak};
    // Makes oak findable by id, which is how a patch reaches its target.
    Key::InitializeKeys(keys);
    Key patch;
    patch.name = "(Tree) Great Oak";
    patch.id = 3;
    // The patch itself isn't registered. It looks up the key with its own id and copies its name
    // there, so oak changes while the patch object stays separate.
    EXPECT_TRUE(patch.ApplyPatch());
    EXPECT_EQ(oak.name, "(Tree) Great Oak");
    EXPECT_EQ(oak.Name(), "Great Oak");
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Info, "Patched object (Tree) Great Oak"));
    Key ghost;
    ghost.name = "ghost";
    ghost.id = 99;
    EXPECT_FALSE(ghost.ApplyPatch());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error,
                              "Can't apply patch to ghost as no object exists with ID 99"));

    // Outside play mode a patch is refused, and the registered key keeps the name from the earlier
    // patch.
    world_->SetPlaying(false);
    patch.name = "edited";
    EXPECT_FALSE(patch.ApplyPatch());
    EXPECT_EQ(oak.name, "(Tree) Great Oak");
}

TEST_F(KeyTest, KeyFieldsAreEqualWhenTheyResolveToTheSameKey) {
    Key three;
    three.id = 3;
    std::vector<Key*> keys{&three};
    Key::InitializeKeys(keys);
    // The fields a and b differ in their strings but share id 3. Nothing is registered under 8 or
    // 9, so both resolve to no key and count as equal despite their different ids.
    Ostrello::KeyField a{"", "", 3}, b{"x", "y", 3}, eight{"", "", 8}, nine{"", "", 9};
    EXPECT_EQ(a.GetKey(), &three);
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(eight == nine);
    EXPECT_FALSE(a == eight);
    // The static form also accepts null pointers: null equals null, and nothing else.
    EXPECT_FALSE(Ostrello::KeyField::Equals(&a, nullptr));
    EXPECT_TRUE(Ostrello::KeyField::Equals(nullptr, nullptr));
    // Equal fields must hash alike, or lookups in unordered containers would miss them.
    EXPECT_EQ(std::hash<Ostrello::KeyField>{}(a), std::hash<Ostrello::KeyField>{}(b));
    EXPECT_EQ(Key::ToID(&three), 3);
    // No key maps to id 0, so a null pointer can be converted without a check beforehand.
    EXPECT_EQ(Key::ToID(nullptr), 0);
}

}  // namespace
