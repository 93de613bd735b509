/*
 * Checks how scenes are loaded, replaced, kept and unloaded, using a scene source that builds its
 * objects in code. LoadScene only files a request; the next Step fills the scene through Populate
 * and activates its objects, whose recorders then write to the shared journal. Tests read the
 * order of hooks from that journal and look up scenes and objects in the world. A step between two
 * requests is therefore needed to see the effect of the first.
 */
#include <map>
#include <string>
#include <vector>

#include "recorder.h"
#include "world_fixture.h"

namespace {

using Testing::Journal;
using Testing::Recorder;

/// Keeps every root of its scene across loads from its creation hook, as a scene's builder may.
class Keeper : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Keeper>&) {}

protected:
    void OnCreated() override {
        Engine::Scene& scene = *GetSceneObject().GetScene();
        std::vector<Engine::SceneObject*> roots;
        // Collects plain pointers first, so that keeping a root cannot disturb the list while it
        // is being walked.
        for (const auto& root : scene.Roots()) roots.push_back(root.get());
        for (Engine::SceneObject* root : roots) Engine::World::Current().KeepAcrossLoads(*root);
    }
};

/// Two scenes in the build list, each with two objects carrying a recorder.
class TwoScenes : public Engine::SceneSource {
public:
    // Gives the position in the build list, or -1 for a name that is not in it.
    int BuildIndexOf(std::string_view name) const override {
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            if (names[static_cast<std::size_t>(i)] == name) return i;
        return -1;
    }
    std::string NameAt(int index) const override {
        return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                    : "";
    }
    // Objects are placed dormant, so their hooks wait until the scene is activated. For "Menu" the
    // roots are "Menu.One" and "Menu.Two", in that order.
    bool Populate(std::string_view name, Engine::Scene& scene) override {
        for (const char* object : {"One", "Two"}) {
            auto root = std::make_unique<Engine::SceneObject>();
            root->name = std::string(name) + "." + object;
            // Set before the object is placed, so that the entry for its creation already carries
            // the label.
            root->AddComponent<Recorder>().label = root->name;
            // The scene has no roots until the first object is placed below, so just "One" gets
            // the keeper, and its creation hook has both roots to keep.
            if (name == keeping && scene.RootCount() == 0) root->AddComponent<Keeper>();
            scene.PlaceDormantRoot(std::move(root));
        }
        return true;
    }
    std::vector<std::string> names{"Menu", "Garden"};
    std::string keeping;  // the scene whose first root keeps them all
};

class SceneLoading : public Testing::WorldTest {
protected:
    SceneLoading() {
        Testing::RegisterTestTypes();
        Engine::TypeRegistry::Add<Keeper, Engine::Component>("Keeper");
        // Entries of an earlier test would shift the positions and counts checked here.
        Journal().clear();
        world_->SetSceneSource(&source_);
    }
    // Matches on the end of an entry: "Created" finds "Menu.One:Created" and leaves out
    // "Menu.One:Enabled". The order of the journal is kept.
    std::vector<std::string> Hooks(const std::string& hook) {
        std::vector<std::string> found;
        for (const std::string& entry : Journal())
            if (entry.ends_with(":" + hook)) found.push_back(entry);
        return found;
    }
    TwoScenes source_;
};

TEST_F(SceneLoading, EveryCreationHookOfASceneRunsBeforeAnyFirstFrameHook) {
    ASSERT_TRUE(world_->LoadScene("Menu"));
    EXPECT_TRUE(Journal().empty());  // carried out after the current frame
    Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Menu.One:Created", "Menu.One:Enabled", "Menu.Two:Created",
                                                   "Menu.Two:Enabled"}));
    Step();
    // Entries 0 to 3 are the creation and enabling hooks of the loading step, so the first-frame
    // hooks begin at 4.
    EXPECT_EQ(Journal()[4], "Menu.One:Started");
    EXPECT_EQ(Journal()[5], "Menu.Two:Started");
    EXPECT_EQ(world_->ActiveScene()->Name(), "Menu");
}

TEST_F(SceneLoading, ASingleLoadReplacesScenesButKeepsKeptObjects) {
    auto& kept = Create("Kept");
    world_->KeepAcrossLoads(kept);
    // Index 0 is "Menu" in the source's list.
    world_->LoadScene(0);
    Step();
    world_->LoadScene("Garden", Engine::LoadSceneMode::Additive);
    Step();
    EXPECT_NE(world_->FindScene("Menu"), nullptr);
    EXPECT_NE(world_->FindScene("Garden"), nullptr);
    EXPECT_EQ(world_->ActiveScene()->Name(), "Menu");
    world_->LoadScene("Garden");
    Step();
    EXPECT_EQ(world_->FindScene("Menu"), nullptr);
    // Two objects of Menu and two of the additive Garden make four; the objects of the new Garden
    // have no such entry yet.
    EXPECT_EQ(Hooks("Destroyed").size(), 4u);  // both scenes' objects went; one Garden came back
    EXPECT_NE(world_->FindObject("/Kept"), nullptr);
    EXPECT_NE(world_->FindObject("Garden.One"), nullptr);
}

TEST_F(SceneLoading, UnknownScenesAreRefusedAndUnloadingCallsBack) {
    EXPECT_FALSE(world_->LoadScene("Nowhere"));
    EXPECT_FALSE(world_->LoadScene(7));
    // One error for the unknown name and one for index 7, which is past the two names in the list.
    EXPECT_EQ(log_.Count(Engine::Log::Level::Error), 2);
    world_->LoadScene("Garden", Engine::LoadSceneMode::Additive);
    Step();
    bool unloaded = false;
    EXPECT_TRUE(world_->UnloadScene("Garden", [&] { unloaded = true; }));
    Step();
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(world_->FindScene("Garden"), nullptr);
}

TEST_F(SceneLoading, RootsKeptByACreationHookAreStillActivated) {
    source_.keeping = "Menu";
    world_->LoadScene("Menu");
    Step();
    // The keeper ran during the creation of the first root, and the second must still get its own
    // hook.
    EXPECT_EQ(Hooks("Created"), (std::vector<std::string>{"Menu.One:Created", "Menu.Two:Created"}));
    world_->LoadScene("Garden");
    Step();
    EXPECT_NE(world_->FindObject("Menu.Two"), nullptr);
    // The single load of Garden would have destroyed both Menu roots had they not been kept.
    EXPECT_TRUE(Hooks("Destroyed").empty());
}

}  // namespace
