/*
 * Tests the compendium from a small in-memory catalogue: pages that list entries of a kind, the
 * inspector that describes one entry, and the controller that switches between them. The first
 * fixture loads the catalogue and builds the button template; the second adds a whole screen on
 * top. Pages, buttons and the controller share one selection context: a button puts its entity
 * there, and the controller answers by showing the inspector or, once it is cleared, the last
 * page. Locks are kept on the catalogue's entities, so tests set them before building what
 * displays them.
 */
#include <memory>
#include <string>
#include <vector>

#include "../event_counter.h"
#include "services/services_fixture.h"

#include "animals/registration.h"
#include "animals/spawning/animal_entity.h"
#include "engine/content/content_library.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/registration.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "extras/compendium/compendium_button.h"
#include "extras/compendium/compendium_controller.h"
#include "extras/compendium/compendium_displays.h"
#include "extras/compendium/compendium_inspector.h"
#include "extras/compendium/compendium_page.h"
#include "extras/registration.h"
#include "foundation/contexts/context_manager.h"
#include "foundation/entities/identification.h"
#include "garden/model/tree_data.h"
#include "garden/registration.h"
#include "services/entities/entity_info_display.h"
#include "services/events/event_manager.h"
#include "services/events/global_event.h"

namespace {

// One picture serves for all the art, because the tests compare sprites by address and never by
// their pixels.
const char* const kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><circle cx="5" cy="5" r="5"/></svg>)";

// Two kinds, a seed, three animals in an order other than their names', and a plain entity
// below the animals that is neither.
const Engine::ContentFiles kCatalogue = {
    {"assets/kinds/trees.yaml", "Entity: {id: 10}"},
    {"assets/kinds/animals.yaml", "Entity: {id: 20}"},
    {"assets/rarity/rare.yaml", "Entity: {id: 30}"},
    {"assets/climates/temperate.yaml", "Entity: {id: 40}"},
    {"assets/climates/dry.yaml", "Entity: {id: 41}"},
    {"art/wren.svg", kDot},
    {"art/oak.svg", kDot},
    {"art/level-1.svg", kDot},
    {"art/level-2.svg", kDot},
    {"art/water.svg", kDot},
    {"assets/nutrients/water.yaml",
     "NutrientEntity: {id: 50, data: [{key: Icon, dynamicValue: {Sprite: art/water.svg}}]}"},
    {"assets/looks/wren.yaml", "Material: {}"},
    {"assets/trees/oak.yaml",
     "TreeData: {id: 11, parent: assets/kinds/trees, climates: [assets/climates/temperate], "
     "data: [{key: Icon, dynamicValue: {Sprite: art/oak.svg}}, {key: Rarity, dynamicValue: {Object: "
     "assets/rarity/rare}}]}"},
    {"assets/animals/wren.yaml",
     "AnimalEntity: {id: 21, parent: assets/kinds/animals, unlockedByDefault: false, timeRange: [0.2, 0.6], "
     "minTreeLevel: 2, seedInterests: [assets/trees/oak], animalInterests: [assets/animals/badger], "
     "nutrientInterests: [assets/nutrients/water], data: [{key: Icon, dynamicValue: {Sprite: art/wren.svg}}, "
     "{key: Material, dynamicValue: {Object: "
     "assets/looks/wren}}, {key: Rarity, dynamicValue: {Object: assets/rarity/rare}}]}"},
    {"assets/animals/badger.yaml",
     "AnimalEntity: {id: 22, parent: assets/kinds/animals, timeRange: [0.2, 0.8], inverseTimeRange: true, "
     "minTreeLevel: 9}"},
    {"assets/animals/fox.yaml", "AnimalEntity: {id: 23, parent: assets/kinds/animals}"},
    {"assets/animals/pebble.yaml", "Entity: {id: 24, parent: assets/kinds/animals}"},
};

// Loads the catalogue and prepares what a page needs: a button template, a locked material and a
// selection context. Tests make their pages with Page() and read the entries back with Buttons().
class Compendium : public Testing::ServicesTest {
protected:
    Compendium() {
        RegisterGardenTypes();
        RegisterAnimalTypes();
        RegisterExtrasTypes();
        Engine::AddEngineImporters(library_);
        // Types and importers have to be registered by now, as the files name types such as
        // TreeData and AnimalEntity that the library must know to build them.
        library_.Load(kCatalogue);
        // A file that fails to load is reported here with its logged message, rather than later as
        // a puzzling failure in some test.
        for (const std::string& message : log_.Messages(Engine::Log::Level::Error)) ADD_FAILURE() << message;
        // Runs after Load because the keys handed over are the ones the library has just made.
        Ostrello::Key::InitializeKeys(library_.All<Ostrello::Key>());
        Ostrello::Key::InitializeAll();
        MakeButtonTemplate();
    }
    // Assets from YAML are asked for without their extension, as in assets/animals/wren, while art
    // keeps its own, as in art/wren.svg.
    template <class T>
    T* Asset(const std::string& path) {
        return library_.Find<T>(path);
    }
    // Builds the entry that pages copy for each entity. Label, icon and background lie inside the
    // template's own tree, so a copy can have its own, while the locked material and the selection
    // context are shared by all copies.
    void MakeButtonTemplate() {
        Engine::SceneObject& root = Template("Entry");
        root.AddComponent<Engine::Button>();
        auto& background = root.AddComponent<Engine::UiImage>();
        auto& label = root.CreateChild("Name").AddComponent<Engine::Text>();
        // Neither white nor one of the background colours, so the page test can tell that an
        // unlocked label got its own colour back.
        label.color = ink_;
        auto& iconImage = root.CreateChild("Icon").AddComponent<Engine::UiImage>();
        button_ = &root.AddComponent<CompendiumButton>();
        button_->icon = &iconImage;
        button_->nameText = &label;
        button_->bgImage = &background;
        button_->lockedMaterial = &locked_;
        button_->lockedColor = Engine::Color{0.5f, 0.5f, 0.5f, 1};
        button_->normalColor = Engine::Color{1, 0.9f, 0.8f, 1};
        button_->context = &selection_;
    }
    // Builds a page for a kind, such as "animals", and opens it. The object is inactive until its
    // fields are set, since the page makes its entries when it is activated. With
    // `containerActive` false the entries are made under a hidden parent, so their own activation
    // comes only when the test shows the container.
    CompendiumPage& Page(const std::string& kind, bool containerActive = true) {
        auto& object = Create("Page " + kind);
        object.SetActive(false);
        auto& container = object.CreateChild("Entries");
        container.SetActive(containerActive);
        auto& page = object.AddComponent<CompendiumPage>();
        page.hideOnCreated = false;
        page.type = Asset<Ostrello::Entity>("assets/kinds/" + kind);
        page.buttonTemplate = button_;
        page.container = &container;
        object.SetActive(true);
        return page;
    }
    // Returns the buttons in the order of the container's children, which the page test relies on
    // when it picks entries by index.
    static std::vector<CompendiumButton*> Buttons(const CompendiumPage& page) {
        std::vector<CompendiumButton*> buttons;
        page.container->GetComponentsInChildren(buttons, true);
        return buttons;
    }

    Engine::ContentLibrary library_;
    Ostrello::ContextManager selection_;
    Engine::Material locked_;
    Engine::Color ink_{0.24f, 0.2f, 0.16f, 1};
    CompendiumButton* button_ = nullptr;
};

// A page lists the seeds and animals below its kind by asset name, each locked entry as "Locked"
// in white on the locked colour; an unlock shows on the next enabling, in the label's own colour.
TEST_F(Compendium, APageListsItsKindAndShowsWhatIsLocked) {
    for (bool containerActive : {true, false}) {
        SCOPED_TRACE(containerActive ? "shown entries" : "entries made while hidden");
        // The round before leaves the wren unlocked, so it is locked again before the new page
        // reads it.
        Asset<AnimalEntity>("assets/animals/wren")->Lock();
        CompendiumPage& page = Page("animals", containerActive);
        // In the second round the entries are shown for the first time here, and must look the
        // same as those made in plain view.
        page.container->SetActive(true);
        std::vector<CompendiumButton*> buttons = Buttons(page);
        // Badger, fox and wren. The pebble has the same parent but is a plain Entity, so it gets
        // no button.
        ASSERT_EQ(buttons.size(), 3u);
        EXPECT_EQ(buttons[0]->GetEntity(), Asset<Ostrello::Entity>("assets/animals/badger"));
        EXPECT_EQ(buttons[1]->GetEntity(), Asset<Ostrello::Entity>("assets/animals/fox"));
        CompendiumButton& wren = *buttons[2];
        EXPECT_EQ(wren.nameText->text, "Locked");
        EXPECT_EQ(wren.nameText->color, (Engine::Color{1, 1, 1, 1}));
        EXPECT_EQ(wren.bgImage->color, button_->lockedColor);
        EXPECT_EQ(wren.icon->material.Get(), &locked_);
        // Locking changes the material and the colours but not the sprite: the icon still has the
        // wren's own picture.
        EXPECT_EQ(wren.icon->sprite.Get(), Asset<Engine::Sprite>("art/wren.svg"));
        EXPECT_EQ(buttons[0]->nameText->text, "badger");

        wren.GetEntity()->Unlock();
        EXPECT_EQ(wren.nameText->text, "Locked");  // until the page is opened again
        page.GetSceneObject().SetActive(false);
        page.GetSceneObject().SetActive(true);
        // `wren` still refers to the button made at first, so enabling the page must refresh its
        // entries in place and not replace them.
        EXPECT_EQ(wren.nameText->text, "wren");
        EXPECT_EQ(wren.nameText->color, ink_);
        EXPECT_EQ(wren.bgImage->color, button_->normalColor);
        // The locked material gives way to the one named in the wren's own data.
        EXPECT_EQ(wren.icon->material.Get(), Asset<Engine::Material>("assets/looks/wren"));

        wren.Select();
        EXPECT_EQ(selection_.GetContext<Ostrello::Entity>(), wren.GetEntity());
        // Emptied so that the next round's check cannot pass on a selection left over from this
        // one.
        selection_.Clear();
    }
    EXPECT_EQ(Buttons(Page("trees")).size(), 1u);
}

// Adds a complete screen to the catalogue: tabs, two pages and an inspector with its displays, all
// run by a controller. The pages are bare objects, as only their active state matters here.
class CompendiumScreen : public Compendium {
public:
    // The event manager is reached through static calls and outlives the fixture, so the handler
    // must be taken out before the counter it refers to is destroyed.
    ~CompendiumScreen() override { Ostrello::EventManager::DeregisterHandler(hiddenCount_, hidden_.name); }

protected:
    CompendiumScreen() {
        auto& screen = Create("Compendium");
        // Kept inactive until the last line of the constructor, so that no component wakes with
        // its references half set.
        screen.SetActive(false);
        tabs_ = &screen.CreateChild("Tabs");
        for (const char* name : {"Seeds", "Animals"}) pages_.push_back(&screen.CreateChild(name));
        auto& inspectorObject = screen.CreateChild("Inspector");
        inspector_ = &inspectorObject.AddComponent<CompendiumInspector>();
        inspector_->showWithAnimation = false;
        inspector_->treeEntityType = Asset<Ostrello::Entity>("assets/kinds/trees");
        inspector_->animalEntityType = Asset<Ostrello::Entity>("assets/kinds/animals");
        inspector_->lockedMaterial = &locked_;
        inspector_->icon = &inspectorObject.CreateChild("Icon").AddComponent<Engine::UiImage>();
        inspector_->rarityGroup = &inspectorObject.CreateChild("Rarity");
        inspector_->rarityText = &inspector_->rarityGroup->CreateChild("Label").AddComponent<Engine::Text>();
        auto& rarityName = inspector_->rarityGroup->CreateChild("Name");
        rarityName.AddComponent<Engine::Text>();
        // The display sits on the same object as a Text, and that Text is where the test reads the
        // rarity's name.
        inspector_->rarityDisplays.emplace_back(&rarityName.AddComponent<Ostrello::EntityInfoDisplay>());

        auto& times = inspectorObject.CreateChild("Times").AddComponent<VisitTimeDisplay>();
        // The order of the icons matters: they stand for successive parts of the day, with the
        // night last.
        for (int i = 0; i < 4; ++i)
            times.timeIcons.emplace_back(
                &times.GetSceneObject().CreateChild("Time").AddComponent<Engine::UiImage>());
        times.lockedMaterial = &locked_;
        inspector_->visitTimeDisplay = &times;

        auto& interests = inspectorObject.CreateChild("Interests").AddComponent<InterestsDisplay>();
        interests.layout = &interests.GetSceneObject().CreateChild("Row");
        // Levels count from 1 and the icons from 0: a least level of 2 takes the second icon, and
        // the badger's 9 has none.
        interests.levelIcons = {Asset<Engine::Sprite>("art/level-1.svg"),
                                Asset<Engine::Sprite>("art/level-2.svg")};
        interests.iconTemplate = &Template("Interest").AddComponent<Engine::UiImage>();
        inspector_->interestsDisplay = &interests;

        auto& climates = inspectorObject.CreateChild("Climates").AddComponent<EntitiesAvailableDisplay>();
        climates.lockedMaterial = &locked_;
        for (const char* climate : {"temperate", "dry"}) {
            auto& icon = climates.GetSceneObject().CreateChild(climate);
            icon.AddComponent<Engine::UiImage>();
            auto& identification = icon.AddComponent<Ostrello::Identification>();
            // The key ties an icon to its climate. The display compares it with the climates of
            // the entity shown to decide whether the icon is lit or locked.
            identification.SetKey(Asset<Ostrello::Entity>(std::string("assets/climates/") + climate));
            climates.icons.emplace_back(&identification);
        }
        inspector_->climateDisplay = &climates;
        inspector_->bonusesDisplay =
            &inspectorObject.CreateChild("Bonuses").AddComponent<EntitiesAvailableDisplay>();

        controller_ = &screen.AddComponent<CompendiumController>();
        // The tests check right after a call, without stepping a frame, so an animation would
        // leave the screen between two states.
        controller_->showWithAnimation = false;
        controller_->hideOnCreated = false;
        controller_->selectionContext = &selection_;
        controller_->infoPage = inspector_;
        controller_->tabs = tabs_;
        for (Engine::SceneObject* page : pages_) controller_->pages.emplace_back(page);
        // The handler is registered under this name, so it has to be set before the registration
        // below.
        hidden_.name = "Compendium Hidden";
        controller_->onDisplayHiddenEvent = &hidden_;
        Ostrello::EventManager::RegisterHandler(hiddenCount_, hidden_.name);
        screen.SetActive(true);
    }
    // The materials of the time icons in order. A null entry is an icon drawn normally, and the
    // locked material marks a part of the day without visits.
    std::vector<Engine::Material*> TimeMaterials() {
        std::vector<Engine::Material*> materials;
        for (const auto& icon : inspector_->visitTimeDisplay->timeIcons)
            materials.push_back(icon->material.Get());
        return materials;
    }
    // The sprites in the interests row, from first to last. Icons of the entry shown before can
    // still be children of the row while they wait for destruction, as no frame runs between two
    // Initialize calls, so marked ones are left out. An interest without a picture appears as
    // null.
    std::vector<Engine::Sprite*> Interests() {
        std::vector<Engine::UiImage*> icons;
        Engine::SceneObject& row = *inspector_->interestsDisplay->layout;
        for (std::size_t i = 0; i < row.ChildCount(); ++i)
            if (!row.Child(i).IsMarkedForDestruction())
                icons.push_back(row.Child(i).GetComponent<Engine::UiImage>());
        std::vector<Engine::Sprite*> sprites;
        sprites.reserve(icons.size());
        for (Engine::UiImage* icon : icons) sprites.push_back(icon->sprite.Get());
        return sprites;
    }

    Engine::SceneObject* tabs_ = nullptr;
    std::vector<Engine::SceneObject*> pages_;
    CompendiumInspector* inspector_ = nullptr;
    CompendiumController* controller_ = nullptr;
    Ostrello::GlobalEvent hidden_;
    Testing::EventCounter hiddenCount_;
};

// The screen shows a page with the tabs, or the inspector alone; clearing the selection goes back
// to the page that was open, and hiding the screen says so.
TEST_F(CompendiumScreen, TheInspectorTakesThePlaceOfThePages) {
    // The second page is opened, not the first, so that coming back to it later proves the
    // controller remembered it and did not just fall back to the first.
    controller_->ShowPage(pages_[1]);
    EXPECT_FALSE(pages_[0]->ActiveSelf());
    EXPECT_TRUE(pages_[1]->ActiveSelf());
    // Setting the context directly stands in for a press on an entry's button, which writes to the
    // same context.
    selection_.SetObject(Asset<Ostrello::Entity>("assets/animals/wren"));
    EXPECT_TRUE(inspector_->GetSceneObject().ActiveSelf());
    EXPECT_EQ(inspector_->entity.Get(), Asset<Ostrello::Entity>("assets/animals/wren"));
    EXPECT_FALSE(pages_[1]->ActiveSelf());
    EXPECT_FALSE(tabs_->ActiveSelf());
    selection_.Clear();
    EXPECT_TRUE(pages_[1]->ActiveSelf());
    EXPECT_FALSE(pages_[0]->ActiveSelf());
    EXPECT_TRUE(tabs_->ActiveSelf());
    controller_->Hide();
    EXPECT_EQ(hiddenCount_.count, 1);
}

// A seed shows its difficulty and climates; an animal its rarity, the parts of the day it comes
// in and what draws it, level first, then seeds, animals and nutrients; a locked entry draws its picture
// locked.
TEST_F(CompendiumScreen, TheInspectorShowsWhatEachKindOfEntryHas) {
    // Null means an icon without a special material, that is, one drawn lit.
    Engine::Material* lit = nullptr;
    Asset<AnimalEntity>("assets/animals/wren")->Lock();
    // Called on the inspector directly, past the selection and the controller, so only its own
    // displays are under test.
    inspector_->Initialize(Asset<Ostrello::Entity>("assets/trees/oak"));
    EXPECT_EQ(inspector_->rarityText->text, "DIFFICULTY");
    EXPECT_TRUE(inspector_->climateDisplay->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(inspector_->visitTimeDisplay->GetSceneObject().ActiveSelf());
    // The oak names only the temperate climate, so the first icon is lit and the second, dry, is
    // locked.
    EXPECT_EQ(inspector_->climateDisplay->icons[0]->GetComponent<Engine::UiImage>()->material.Get(), lit);
    EXPECT_EQ(inspector_->climateDisplay->icons[1]->GetComponent<Engine::UiImage>()->material.Get(),
              &locked_);
    EXPECT_TRUE(inspector_->rarityGroup->ActiveSelf());
    // The rarity asset has no name in its data, so the text shown is that of its file, rare.yaml.
    EXPECT_EQ(inspector_->rarityDisplays[0]->GetComponent<Engine::Text>()->text, "rare");
    EXPECT_EQ(inspector_->icon->material.Get(), lit);

    inspector_->Initialize(Asset<Ostrello::Entity>("assets/animals/wren"));
    EXPECT_EQ(inspector_->rarityText->text, "RARITY");
    EXPECT_FALSE(inspector_->climateDisplay->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(inspector_->interestsDisplay->GetSceneObject().ActiveSelf());
    // The wren has a material of its own, but being locked takes precedence over it.
    EXPECT_EQ(inspector_->icon->material.Get(), &locked_);
    // The wren's range of 0.2 to 0.6 covers the first two parts of the day.
    EXPECT_EQ(TimeMaterials(), (std::vector<Engine::Material*>{lit, lit, &locked_, &locked_}));
    // Level 2 gives the second level icon, followed by the oak, the badger and the water. The
    // badger has no Icon in its data, so its place is kept with a null sprite.
    EXPECT_EQ(Interests(), (std::vector<Engine::Sprite*>{Asset<Engine::Sprite>("art/level-2.svg"),
                                                         Asset<Engine::Sprite>("art/oak.svg"), nullptr,
                                                         Asset<Engine::Sprite>("art/water.svg")}));

    // A night visitor lights the night alone; a least level beyond the icons shows none, and an
    // entry without a rarity hides the group.
    inspector_->Initialize(Asset<Ostrello::Entity>("assets/animals/badger"));
    // `inverseTimeRange` turns the badger's 0.2 to 0.8 into the time outside it, which leaves only
    // the last icon lit.
    EXPECT_EQ(TimeMaterials(), (std::vector<Engine::Material*>{&locked_, &locked_, &locked_, lit}));
    // The badger lists no interests and its level has no icon, so the row must be empty; the
    // wren's four icons must not remain.
    EXPECT_TRUE(Interests().empty());
    EXPECT_FALSE(inspector_->rarityGroup->ActiveSelf());

    // An entry of the animals' kind that is no animal has no times or interests to show.
    inspector_->Initialize(Asset<Ostrello::Entity>("assets/animals/pebble"));
    // The pebble's parent is the animals' kind, so it counts as an animal by kind though it has no
    // animal data. The inspector must still take it as its entry.
    EXPECT_EQ(inspector_->entity.Get(), Asset<Ostrello::Entity>("assets/animals/pebble"));
    EXPECT_TRUE(Interests().empty());
}

}  // namespace
