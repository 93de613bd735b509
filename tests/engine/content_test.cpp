/*
 * Checks how YAML content becomes typed assets, object templates, scenes and event bindings. The
 * types declared first tell the registry their fields and operations through Describe, and the
 * fixture registers them before a test's library loads its map of paths to texts. Tests then look
 * at the loaded objects, or instantiate templates and run scenes in the world, with counters and
 * lists on the types recording which hooks and calls ran. The last test feeds in faulty texts one
 * by one and compares the logged error, its line included.
 */
#include <string>
#include <vector>

#include "world_fixture.h"

#include "engine/content/content_library.h"
#include "engine/object/event.h"
#include "engine/scene/cloner.h"
#include "engine/scene/transform.h"

namespace {

using Engine::ContentFiles;
using Level = Engine::Log::Level;

// Content writes these by the names the fixture registers, and the error for an unknown one lists
// them in that order.
enum class Mood { Calm, Busy };

// A plain record held by value in Score::steps. Fields that content leaves out keep the defaults
// below, so {} is a Calm stride at (0, 0).
struct Stride {
    static void Describe(Engine::TypeBuilder<Stride>& type) {
        type.Field("at", &Stride::at).Field("mood", &Stride::mood);
    }
    Engine::Vector2 at{0, 0};
    Mood mood = Mood::Calm;
};

// Tally refers to Score while Score holds a Tally by value, so Score has to be declared first and
// Tally defined before it.
class Score;

// A record that content may also write in forms of its own.
struct Tally {
    // `count` is an ordinary field. `twice` and `from` are forms: content writes them like fields,
    // but the value goes to a setter.
    static void Describe(Engine::TypeBuilder<Tally>& type) {
        type.Field("count", &Tally::count).Form("twice", &Tally::SetTwice).Form("from", &Tally::SetFrom);
    }
    // {twice: 4} leaves count at 8.
    void SetTwice(const int& half) { count = 2 * half; }
    void SetFrom(const Engine::Ref<Score>& score) { from = score; }
    int count = 0;
    Engine::Ref<Score> from;
};

// The data asset most tests load, with a field for each kind of value the reader is tried on. It
// also records what its after-load hook saw.
class Score : public Engine::Asset {
public:
    // These names are the ones content may write. `value`, `partnerSeenWhenLoaded` and `loadOrder`
    // are left out on purpose of being test state, not content.
    static void Describe(Engine::TypeBuilder<Score>& type) {
        type.Field("maxValue", &Score::maxValue)
            .Field("saveOnChange", &Score::saveOnChange)
            .Field("partner", &Score::partner)
            .Field("steps", &Score::steps)
            .Field("turn", &Score::turn)
            .Field("tint", &Score::tint)
            .Field("area", &Score::area)
            .Field("fade", &Score::fade)
            .Field("shade", &Score::shade)
            .Field("mark", &Score::mark)
            .Field("opacity", &Score::opacity)
            .Field("room", &Score::room)
            .Field("since", &Score::since)

            .Field("tally", &Score::tally)
            .Method("Add", &Score::Add)
            .Method("Reset", &Score::Reset);
    }
    // Bound to events in the tests: stored arguments 5 and 2 bring the value to 7, and an event
    // value of 10 then brings it to 17.
    void Add(int points) { value += points; }
    void Reset() { value = 0; }

    int maxValue = 10;
    bool saveOnChange = false;
    Engine::Ref<Score> partner;
    std::vector<Stride> steps;
    Engine::Quaternion turn{1, 0, 0, 0};
    Engine::Color tint;
    Engine::Rect area;
    Engine::AnimationCurve fade;
    Engine::Gradient shade;
    char16_t mark = u'F';
    // The type sets the range that content may use: 200 is read, 256 is refused.
    std::uint8_t opacity = 0;
    Engine::Bounds room;
    Engine::DateTime since;

    Tally tally;
    int value = 0;
    // The partner's path as the hook found it, or "" without a partner. A path here shows that the
    // reference was already set by then.
    std::string partnerSeenWhenLoaded;
    // Shared by all Scores and kept from one test to the next, so the fixture clears it.
    static inline std::vector<std::string> loadOrder;

protected:
    // Reads through `partner` rather than just testing it, so the test also learns that the
    // partner already has its content path.
    void OnAfterLoad() override {
        partnerSeenWhenLoaded = partner ? partner->ContentPath() : "";
        loadOrder.push_back(ContentPath());
    }
};

/// A picture or sound stand-in: the bytes themselves.
class Blob : public Engine::Asset {
public:
    // Not described to the registry, so content has no field for it; the importer in the test
    // below fills it.
    std::string bytes;
};

// The component the templates are built from. It refers to an asset, to a scene object and to
// another component, and its operations leave a trace that tests can read after an event.
class GoalLamp : public Engine::Component {
public:
    // An overloaded name is registered once for each overload, and the cast picks which one, as
    // the bare member pointer would be ambiguous. Blink has a single form and needs no cast.
    static void Describe(Engine::TypeBuilder<GoalLamp>& type) {
        type.Field("score", &GoalLamp::score)
            .Field("glow", &GoalLamp::glow)
            .Field("partner", &GoalLamp::partner)
            .Field("blinkTime", &GoalLamp::blinkTime)
            .Field("onClick", &GoalLamp::onClick)
            .Field("onPoints", &GoalLamp::onPoints)
            .Field("picture", &GoalLamp::picture)
            .Method("Blink", &GoalLamp::Blink)
            .Method("Calm", static_cast<void (GoalLamp::*)(Mood)>(&GoalLamp::Calm))
            .Method("Calm", static_cast<void (GoalLamp::*)(const std::string&)>(&GoalLamp::Calm))
            .Method("Mark", static_cast<void (GoalLamp::*)(std::string)>(&GoalLamp::Mark))
            .Method("Mark", static_cast<void (GoalLamp::*)(const std::string&, int)>(&GoalLamp::Mark));
    }
    void Blink() { ++blinks; }
    // The "choice" and "text" prefixes tell which overload an event reached, as both could accept
    // the word Busy from content.
    void Calm(Mood mood) { calmedBy.push_back(mood == Mood::Calm ? "choice Calm" : "choice Busy"); }
    void Calm(const std::string& mood) { calmedBy.push_back("text " + mood); }
    void Mark(std::string text) { marks.push_back(std::move(text)); }
    // Mark("twice", 2) records "twice x2", so the entry shows that both arguments arrived and in
    // which order.
    void Mark(const std::string& text, int times) { marks.push_back(text + " x" + std::to_string(times)); }

    Engine::Ref<Score> score;
    Engine::Ref<Engine::SceneObject> glow;
    Engine::Ref<GoalLamp> partner;
    float blinkTime = 0.5f;
    Engine::Event<> onClick;
    Engine::Event<int> onPoints;
    Engine::Ref<Blob> picture;
    int blinks = 0;
    std::vector<std::string> calmedBy;
    std::vector<std::string> marks;
    // Counts OnCreated calls over all lamps, which lets a test tell live lamps from those in a
    // dormant prototype or on an inactive object.
    static inline int created = 0;

protected:
    void OnCreated() override { ++created; }
};

// Adds the test types and an empty library to the world fixture. A new fixture is made for each
// test, so loaded content and error counts don't carry over.
class Content : public Testing::WorldTest {
protected:
    // Registration has to come before any Load, which looks classes up by these names. The static
    // records are reset here because they outlive the fixture.
    Content() {
        Engine::TypeRegistry::AddEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Busy", Mood::Busy}});
        Engine::TypeRegistry::AddRecord<Stride>("Stride");
        Engine::TypeRegistry::AddRecord<Tally>("Tally");
        Engine::TypeRegistry::Add<Score, Engine::Asset>("Score");
        Engine::TypeRegistry::Add<Blob, Engine::Asset>("Blob");
        Engine::TypeRegistry::Add<GoalLamp, Engine::Component>("GoalLamp");
        Score::loadOrder.clear();
        GoalLamp::created = 0;
    }

    Engine::ContentLibrary library_;
};

// Covers the ways to name a target: ./Glow is a child, /Goal/Glow starts at the root object, .. is
// the parent, and assets/energy is a content path. A test using this template must load
// assets/energy as well.
constexpr const char* GoalTemplate = R"(name: Goal
components:
  - GoalLamp: {score: assets/energy, glow: ./Glow, partner: /Goal/Glow, blinkTime: 2}
children:
  - name: Glow
    active: false
    components:
      - GoalLamp: {glow: .., score: assets/energy}
)";

// Assets a and b name each other, so whichever is read first refers to one that isn't filled in
// yet.
TEST_F(Content, AssetsReferToEachOtherInEitherOrderBeforeTheirHooksRun) {
    library_.Load({
        {"assets/a.yaml", "Score: {maxValue: 100, partner: assets/b, saveOnChange: true}"},
        {"assets/b.yaml",
         "Score:\n  partner: assets/a\n  turn: [0, 90, 0]\n  steps: [{at: [1, 2], mood: Busy}, {}]"},
        {"assets/c.yaml", "Score: {}"},
    });
    EXPECT_EQ(library_.ErrorCount(), 0);
    Score* a = library_.Get<Score>("assets/a");
    Score* b = library_.Get<Score>("assets/b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->maxValue, 100);
    EXPECT_TRUE(a->saveOnChange);
    // b leaves maxValue out and keeps the default from the class.
    EXPECT_EQ(b->maxValue, 10);
    EXPECT_EQ(a->partner.Get(), b);
    EXPECT_EQ(b->partner.Get(), a);
    // Every field of every asset is in before the first after-load hook.
    EXPECT_EQ(a->partnerSeenWhenLoaded, "assets/b");
    EXPECT_EQ(b->partnerSeenWhenLoaded, "assets/a");
    // The hooks run in order of path, and the list from All below has the same order.
    EXPECT_EQ(Score::loadOrder, (std::vector<std::string>{"assets/a", "assets/b", "assets/c"}));
    ASSERT_EQ(b->steps.size(), 2u);
    EXPECT_EQ(b->steps[0].at, Engine::Vector2(1, 2));
    EXPECT_EQ(b->steps[0].mood, Mood::Busy);
    // The second step was written as {}.
    EXPECT_EQ(b->steps[1].mood, Mood::Calm);
    // Two unit quaternions for the same rotation have a dot product of 1, which allows for
    // rounding where comparing the parts exactly would not.
    EXPECT_NEAR(glm::dot(b->turn, Engine::Transform::RotationFromEuler({0, 90, 0})), 1, 1e-5);

    EXPECT_EQ(library_.All<Score>(), (std::vector<Score*>{a, b, library_.Find<Score>("assets/c")}));
    // The name is the last part of the path, without folder or extension.
    EXPECT_EQ(library_.FindByName<Score>("b"), b);
    // Find gives null for an asset of another class as well as for a path with nothing there, and
    // neither counts as an error.
    EXPECT_EQ(library_.Find<Blob>("assets/a"), nullptr);
    EXPECT_EQ(library_.Find<Score>("assets/none"), nullptr);
    EXPECT_EQ(library_.ErrorCount(), 0);
    // Get on a missing path also gives null, but raises the error count from 0 to 1.
    EXPECT_EQ(library_.Get<Score>("assets/none"), nullptr);
    EXPECT_EQ(library_.ErrorCount(), 1);
}

// An asset written in place of a reference becomes an asset of its own, with a path and hooks. The
// two faulty files show that the inner class must exist and must fit the reference.
TEST_F(Content, ADataAssetMayBeWrittenInsideAnotherWhereAReferenceGoes) {
    library_.Load({
        {"assets/outer.yaml",
         "Score: {maxValue: 1, partner: {Score: {maxValue: 2, partner: {Score: {maxValue: 3}}}}}"},
        {"assets/wrong.yaml", "Score: {partner: {Blob: {}}}"},
        {"assets/unknown.yaml", "Score:\n  partner: {Nothing: {}}"},
    });
    Score* outer = library_.Get<Score>("assets/outer");
    ASSERT_TRUE(outer && outer->partner && outer->partner->partner);
    EXPECT_EQ(outer->partner->maxValue, 2);
    EXPECT_EQ(outer->partner->partner->maxValue, 3);
    // Inner assets are numbered within their file from the outside in: maxValue 2 is #1, and
    // maxValue 3 inside it is #2.
    EXPECT_EQ(outer->partner->ContentPath(), "assets/outer#1");
    EXPECT_EQ(outer->partner->partner.Get(), library_.Find<Score>("assets/outer#2"));
    EXPECT_EQ(outer->partner->name, "outer#1");
    EXPECT_EQ(outer->partner->partnerSeenWhenLoaded,
              "assets/outer#2");  // its hooks ran after every field was in

    // One error for each faulty file; the outer asset loads all the same.
    EXPECT_EQ(library_.ErrorCount(), 2);
    EXPECT_TRUE(log_.Contains(Level::Error, "assets/wrong.yaml:1: a Blob is not a Score"));
    EXPECT_TRUE(log_.Contains(Level::Error, "assets/unknown.yaml:2: unknown class 'Nothing'"));
}

// The first file uses the short forms and the second the longer ones, so each kind of value with
// two spellings is read in both.
TEST_F(Content, ColoursRectanglesCurvesGradientsAndDatesAreRead) {
    library_.Load({
        {"assets/hex.yaml",
         "Score:\n  tint: '#FF800040'\n  area: [1, 2, 3, 4]\n  fade: [[0, 0], [2, 4], [3, 4]]\n  mark: '*'\n "
         " room: [0, 1, 0, 4, 2, 0]\n  since: 2026-06-01T10:05:30.5\n  opacity: 200"},
        {"assets/list.yaml",
         "Score:\n  since: 1999-12-31\n  tint: [0.25, 0.5, 1, 1]\n  fade: [{time: 0, value: 1}, {time: 1, "
         "value: 3, inTangent: "
         "2}]\n"
         "  shade: {colors: [[0, '#000000'], [1, '#FFFFFF']], alphas: [[0, 1], [1, 0.5]], mode: Fixed}"},
    });
    EXPECT_EQ(library_.ErrorCount(), 0);
    Score* hex = library_.Get<Score>("assets/hex");
    Score* list = library_.Get<Score>("assets/list");
    ASSERT_TRUE(hex && list);
    // The hex digits pair up as red, green, blue and alpha: FF is 255, 80 is 128, 00 is 0 and 40
    // is 64.
    EXPECT_EQ(hex->tint.ToColor32(), (Engine::Color32{255, 128, 0, 64}));
    EXPECT_EQ(hex->area, (Engine::Rect{1, 2, 3, 4}));
    EXPECT_EQ(hex->mark, u'*');
    EXPECT_EQ(hex->opacity, 200);
    // The first three numbers are the centre and the last three the full size: (0, 1, 0) plus half
    // of (4, 2, 0) is (2, 2, 0).
    EXPECT_EQ(hex->room.Max(), Engine::Vector3(2, 2, 0));
    // Dates and times are the local clock's, as written.
    EXPECT_EQ(hex->since, Engine::DateTime::Create(2026, 6, 1, 10, 5, 30, 500));
    // A date may be written without a time.
    EXPECT_EQ(list->since, Engine::DateTime::Create(1999, 12, 31));
    // The short form of keys joins them in straight lines.
    EXPECT_FLOAT_EQ(hex->fade.Evaluate(0.5f), 1.0f);
    // Between the keys (2, 4) and (3, 4) the line is flat. The check before it lies a quarter of
    // the way from (0, 0) to (2, 4), which gives 1.
    EXPECT_FLOAT_EQ(hex->fade.Evaluate(2.5f), 4.0f);
    EXPECT_EQ(list->tint, (Engine::Color{0.25f, 0.5f, 1, 1}));
    ASSERT_EQ(list->fade.Keys().size(), 2u);
    // Time 1, value 3 and the incoming tangent 2 as written; the outgoing tangent was left out and
    // is 0.
    EXPECT_EQ(list->fade.Keys()[1], (Engine::Keyframe{1, 3, 2, 0}));
    EXPECT_EQ(list->shade.mode, Engine::GradientMode::Fixed);
    EXPECT_EQ(list->shade.ColorKeys().size(), 2u);
    // Alpha has keys of its own, apart from the colours, and the last of them is 0.5 at time 1.
    EXPECT_FLOAT_EQ(list->shade.Evaluate(1).a, 0.5f);
}

// The three files write the same record by its field, by a form that computes the field, and by a
// form that takes a reference to another asset.
TEST_F(Content, ARecordIsReadInAFormOfItsOwnOrByItsFields) {
    library_.Load({
        {"assets/fields.yaml", "Score: {tally: {count: 3}}"},
        {"assets/twice.yaml", "Score: {tally: {twice: 4}}"},
        {"assets/from.yaml", "Score: {tally: {from: assets/fields}}"},
    });
    EXPECT_EQ(library_.ErrorCount(), 0);
    EXPECT_EQ(library_.Get<Score>("assets/fields")->tally.count, 3);
    // Written as {twice: 4}, which SetTwice doubles.
    EXPECT_EQ(library_.Get<Score>("assets/twice")->tally.count, 8);
    EXPECT_EQ(library_.Get<Score>("assets/from")->tally.from.Get(), library_.Get<Score>("assets/fields"));
}

// A template is kept as a dormant prototype. Copying it must point references inside the template
// at the copy's own objects, while references to assets stay as they are.
TEST_F(Content, AnInstantiatedTemplateHasItsInnerReferencesRemapped) {
    library_.Load({{"assets/energy.yaml", "Score: {}"}, {"templates/goal.yaml", GoalTemplate}});
    ASSERT_EQ(library_.ErrorCount(), 0);
    Engine::SceneObject* prototype = library_.Template("templates/goal");
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(prototype->IsDormant());
    // Loading builds the prototype's lamps without running OnCreated.
    EXPECT_EQ(GoalLamp::created, 0);

    Engine::SceneObject& copy = Engine::Instantiate(*prototype);
    auto* lamp = copy.GetComponent<GoalLamp>();
    Engine::SceneObject* glow = copy.Find("Glow");
    ASSERT_TRUE(lamp && glow);
    EXPECT_EQ(GoalLamp::created, 1);  // the glow is inactive
    EXPECT_EQ(lamp->glow.Get(), glow);
    EXPECT_EQ(lamp->partner.Get(), glow->GetComponent<GoalLamp>());  // an object path to a component
    // Written as `..` on Glow, so it must lead to the copy's root and not to the prototype's.
    EXPECT_EQ(glow->GetComponent<GoalLamp>()->glow.Get(), &copy);
    // The asset is shared with the library, not cloned along with the objects.
    EXPECT_EQ(lamp->score.Get(), library_.Find<Score>("assets/energy"));
    EXPECT_FLOAT_EQ(lamp->blinkTime, 2);
    EXPECT_FALSE(glow->ActiveSelf());
}

// big-goal is goal with changes, and panel places big-goal inside itself, so overrides are applied
// through two levels.
TEST_F(Content, APlacedTemplateTakesOverridesAndTemplatesNest) {
    library_.Load({
        {"assets/energy.yaml", "Score: {}"},
        {"templates/goal.yaml", GoalTemplate},
        {"templates/big-goal.yaml", R"(template: templates/goal
name: Big Goal
tag: Player
layer: 5
components:
  - Transform: {localScale: [2, 2, 2]}
  - GoalLamp: {blinkTime: 3}
children:
  - name: Extra
)"},
        {"templates/panel.yaml", R"(name: Panel
children:
  - {template: templates/big-goal, active: false, components: [{GoalLamp: {glow: ../Label}}]}
  - name: Label
    components: [{GoalLamp: {glow: /Panel/Big Goal/Extra}}]
)"},
    });
    ASSERT_EQ(library_.ErrorCount(), 0);
    Engine::SceneObject* big = library_.Template("templates/big-goal");
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->name, "Big Goal");
    EXPECT_EQ(big->tag, "Player");
    EXPECT_EQ(big->layer, 5);
    // The transform exists already, so listing it under components sets its fields.
    EXPECT_EQ(big->GetTransform().LocalScale(), Engine::Vector3(2));
    ASSERT_EQ(big->Components().size(), 2u);  // the lamp took the fields rather than being added
    EXPECT_FLOAT_EQ(big->GetComponent<GoalLamp>()->blinkTime, 3);
    // Listed children are added after those of the placed template: Glow first, then Extra.
    ASSERT_EQ(big->ChildCount(), 2u);
    EXPECT_EQ(big->Child(1).name, "Extra");
    // The override names just blinkTime, so the lamp keeps its glow, which now leads to the Glow
    // inside big-goal.
    EXPECT_EQ(big->GetComponent<GoalLamp>()->glow.Get(), big->Find("Glow"));

    Engine::SceneObject& panel = Engine::Instantiate(*library_.Template("templates/panel"));
    Engine::SceneObject* placed = panel.Find("Big Goal");
    Engine::SceneObject* label = panel.Find("Label");
    ASSERT_TRUE(placed && label);
    EXPECT_FALSE(placed->ActiveSelf());
    // This override points out of the placed template to a sibling written after it, so paths are
    // resolved once the whole panel is built.
    EXPECT_EQ(placed->GetComponent<GoalLamp>()->glow.Get(), label);
    // The reverse direction: a path from the panel's root into the placed template, through a name
    // with a space.
    EXPECT_EQ(label->GetComponent<GoalLamp>()->glow.Get(), placed->Find("Extra"));
    EXPECT_EQ(library_.Template("templates/goal")->name, "Goal");  // the placed prototype is untouched
}

// A scene request is accepted first and carried out later, when the world processes its requests,
// so each load below is followed by that step before its result is checked.
TEST_F(Content, ScenesLoadSinglyAndAdditivelyThroughTheWorld) {
    library_.Load({
        {"assets/energy.yaml", "Score: {}"},
        {"templates/goal.yaml", GoalTemplate},
        {"scenes/build.yaml", "[garden, pond]"},
        {"scenes/garden.yaml", R"(objects:
  - {template: templates/goal}
  - name: Keeper
    components: [{GoalLamp: {glow: /Goal/Glow}}]
)"},
        {"scenes/pond.yaml", "objects: [{name: Pond}]"},
    });
    ASSERT_EQ(library_.ErrorCount(), 0);
    world_->SetSceneSource(&library_);
    // The position in scenes/build.yaml is the build index, counted from 0: garden is 0 and pond
    // is 1.
    EXPECT_EQ(library_.BuildIndexOf("pond"), 1);
    EXPECT_EQ(GoalLamp::created, 0);  // checking the scenes at load made nothing live

    ASSERT_TRUE(world_->LoadScene("garden"));
    world_->ProcessSceneRequests();
    Engine::Scene* garden = world_->FindScene("garden");
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(world_->ActiveScene(), garden);
    EXPECT_EQ(garden->BuildIndex(), 0);
    // A single load leaves no other scene behind.
    EXPECT_EQ(world_->FindScene("Test"), nullptr);
    // The lamps of Goal and Keeper; Glow is inactive and doesn't count.
    EXPECT_EQ(GoalLamp::created, 2);
    Engine::SceneObject* keeper = garden->Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->ActiveInHierarchy());
    // The keeper's path begins at an object of the scene, one that came from a template.
    EXPECT_EQ(keeper->GetComponent<GoalLamp>()->glow.Get(), garden->Find("Goal/Glow"));

    // The scene is asked for by build index here, where 1 is pond.
    ASSERT_TRUE(world_->LoadScene(1, Engine::LoadSceneMode::Additive));
    world_->ProcessSceneRequests();
    EXPECT_NE(world_->FindScene("garden"), nullptr);
    ASSERT_NE(world_->FindScene("pond"), nullptr);
    EXPECT_NE(world_->FindObject("/Pond"), nullptr);
    // Adding a scene doesn't change which one is active.
    EXPECT_EQ(world_->ActiveScene(), world_->FindScene("garden"));

    // Asking singly for a scene that is already loaded still removes the others. Here the world's
    // own step carries the request out.
    ASSERT_TRUE(world_->LoadScene("pond"));
    Step();
    EXPECT_EQ(world_->FindScene("garden"), nullptr);
    EXPECT_NE(world_->FindScene("pond"), nullptr);
    // An unknown name is refused at the call, before any request is processed.
    EXPECT_FALSE(world_->LoadScene("lake"));
}

// A target may be an asset, a child or the object itself, and an operation may belong to the scene
// object or to one of its components.
TEST_F(Content, EventsAreBoundFromContentAndCallTheirTargets) {
    library_.Load({
        {"assets/energy.yaml", "Score: {}"},
        {"templates/button.yaml", R"(name: Button
components:
  - GoalLamp:
      onClick:
        - {target: assets/energy, call: Add, argument: 5}
        - {target: assets/energy, call: Add, argument: 2}
        - {target: ./Light, call: Blink}
        - {target: ./Light, call: SetActive, argument: false}
        - {target: ./Light, call: GoalLamp.SetEnabled, argument: false}
        - {target: ., call: Calm, argument: Busy}
      onPoints: [{target: assets/energy, call: Add}]
children:
  - name: Light
    components: [{GoalLamp: {}}]
)"},
    });
    ASSERT_EQ(library_.ErrorCount(), 0);
    Engine::SceneObject& button = Engine::Instantiate(*library_.Template("templates/button"));
    auto* lamp = button.GetComponent<GoalLamp>();
    Engine::SceneObject* light = button.Find("Light");
    Score* energy = library_.Get<Score>("assets/energy");
    ASSERT_TRUE(lamp && light && energy);
    // Runs the six stored calls. The two Add calls reach the same asset, so it ends at 5 + 2 = 7.
    lamp->onClick.Invoke();
    EXPECT_EQ(energy->value, 7);
    EXPECT_EQ(light->GetComponent<GoalLamp>()->blinks, 1);  // the copy's own light
    // SetActive is found on the scene object itself, not on a component.
    EXPECT_FALSE(light->ActiveSelf());
    // The lamp and the transform both have an enabled state, so the class name in the call decides
    // which is switched off.
    EXPECT_FALSE(light->GetComponent<GoalLamp>()->Enabled());  // named by class, not its transform
    EXPECT_TRUE(light->GetTransform().Enabled());
    // Of an operation that takes a choice or its text, a stored argument goes to the text form.
    EXPECT_EQ(lamp->calmedBy, std::vector<std::string>{"text Busy"});
    // This binding stores no argument, so the event's own 10 is passed on: 7 + 10 = 17.
    lamp->onPoints.Invoke(10);
    EXPECT_EQ(energy->value, 17);
}

// An operation overloaded by its count of arguments is bound by the count content stores.
TEST_F(Content, AnOverloadedOperationIsBoundByItsCountOfArguments) {
    // `argument` stores one value and `arguments` a sequence, so the same name Mark can lead to
    // either overload, with or without the class in front.
    library_.Load({{"templates/button.yaml", R"(name: Button
components:
  - GoalLamp:
      onClick:
        - {target: ., call: Mark, argument: once}
        - {target: ., call: Mark, arguments: [twice, 2]}
        - {target: ., call: GoalLamp.Mark, arguments: [thrice, 3]}
      onPoints: [{target: ., call: Mark, argument: points}]
)"}});
    ASSERT_EQ(library_.ErrorCount(), 0);
    Engine::SceneObject& button = Engine::Instantiate(*library_.Template("templates/button"));
    auto* lamp = button.GetComponent<GoalLamp>();
    lamp->onClick.Invoke();
    // The stored argument replaces the event's value: "points" is recorded and 4 is not.
    lamp->onPoints.Invoke(4);
    EXPECT_EQ(lamp->marks, (std::vector<std::string>{"once", "twice x2", "thrice x3", "points"}));
    // A copy keeps both stored arguments.
    Engine::SceneObject& copy = Engine::Instantiate(button);
    // The copy's marks start empty, as they are no described field, so the expected list holds
    // just its own three calls.
    copy.GetComponent<GoalLamp>()->onClick.Invoke();
    EXPECT_EQ(copy.GetComponent<GoalLamp>()->marks,
              (std::vector<std::string>{"once", "twice x2", "thrice x3"}));
}

// Files in other formats become assets through a function registered for their extension. Their
// paths keep the extension, while those of YAML content drop it.
TEST_F(Content, AnImporterMakesAssetsThatContentNamesWithTheirExtension) {
    // The importer must be added before Load. It is given two views, and this one needs just the
    // second, the file's bytes.
    library_.AddImporter(".txt", [](std::string_view, std::string_view bytes) {
        auto blob = std::make_unique<Blob>();
        // The view is copied so that the asset owns its bytes.
        blob->bytes = std::string(bytes);
        return blob;
    });
    library_.Load({
        {"art/leaf.txt", "green"},
        {"art/notes.md", "not content that anything reads"},
        {"templates/lamp.yaml", "name: Lamp\ncomponents: [{GoalLamp: {picture: art/leaf.txt}}]"},
    });
    // The .md file has no importer and is passed over without an error.
    ASSERT_EQ(library_.ErrorCount(), 0);
    auto* leaf = library_.Find<Blob>("art/leaf.txt");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->bytes, "green");
    EXPECT_EQ(library_.Template("templates/lamp")->GetComponent<GoalLamp>()->picture.Get(), leaf);
}

// One faulty set of files and the text to look for in the error log.
struct BadContent {
    ContentFiles files;
    std::string message;
};

std::string Nested(int depth) {
    std::string text = "name: Deep\nchildren: ";
    for (int i = 0; i < depth; ++i) text += "[{children: ";
    text += "[]";
    for (int i = 0; i < depth; ++i) text += "}]";
    return text;
}

// Each case holds one fault and must give one error at the line where the fault is written,
// without further errors that follow from it.
TEST_F(Content, BadContentIsReportedAtItsLineAndTheRestStillLoads) {
    // The number after the file name is the line, counted from 1, which is why many texts put the
    // fault below the first line. Where two files are given, the message must name the one holding
    // the fault: for templates a and b, which contain each other, that is b.
    const std::vector<BadContent> cases = {
        {{{"assets/x.yaml", "Scor: {}"}}, "assets/x.yaml:1: unknown class 'Scor'"},
        {{{"assets/x.yaml", "GoalLamp: {}"}}, "assets/x.yaml:1: GoalLamp is not a data asset class"},
        {{{"assets/x.yaml", "Score:\n  maxValu: 3"}}, "assets/x.yaml:2: Score has no field 'maxValu'"},
        {{{"assets/x.yaml", "Score:\n  maxValue: lots"}},
         "assets/x.yaml:2: expected a whole number, found 'lots'"},
        {{{"assets/x.yaml", "Score: {saveOnChange: [1]}"}},
         "assets/x.yaml:1: expected true or false, found a sequence"},
        {{{"assets/x.yaml", "Score:\n  steps:\n    - {mood: Sleepy}"}},
         "assets/x.yaml:3: 'Sleepy' is not a value of Mood (Calm, Busy)"},
        {{{"assets/x.yaml", "Score: {turn: [1, 2]}"}}, "assets/x.yaml:1: expected Euler degrees"},
        {{{"assets/x.yaml", "Score:\n\n  partner: assets/none"}},
         "assets/x.yaml:3: no content at 'assets/none'"},
        {{{"assets/x.yaml", "Score: {partner: ../outside}"}}, "assets/x.yaml:1: '../outside' is relative"},
        {{{"assets/x.yaml", "Score: {partner: assets/../x}"}}, "'assets/../x' is not a content path"},
        {{{"assets/x.yaml", "Score: {partner: assets/blob}"}, {"assets/blob.yaml", "Blob: {}"}},
         "assets/x.yaml:1: 'assets/blob' is a Blob, not a Score"},
        {{{"assets/x.yaml", "Score: {maxValue: [1, 2}"}}, "assets/x.yaml:1: "},
        {{{"templates/x.yaml", "name: X\ncomponents:\n  - GoalLamp: {glow: ./Nope}"}},
         "templates/x.yaml:3: './Nope' names no scene object from /X"},
        {{{"templates/x.yaml", "name: X\ncomponents:\n  - GoalLamp: {score: .}"}},
         "templates/x.yaml:3: '.' has no Score component"},
        {{{"assets/x.yaml", "Score: {tint: red}"}}, "assets/x.yaml:1: expected a colour"},
        {{{"assets/x.yaml", "Score: {since: 2026-02-30}"}}, "assets/x.yaml:1: expected a date and time"},
        {{{"assets/x.yaml", "Score: {since: 2026-06-01T10:00:00Z}"}},
         "assets/x.yaml:1: expected a date and time"},
        {{{"assets/x.yaml", "Score: {mark: FF}"}}, "assets/x.yaml:1: expected one character, found 'FF'"},
        {{{"assets/x.yaml", "Score: {opacity: 256}"}},
         "assets/x.yaml:1: expected a whole number from 0 to 255, found '256'"},

        {{{"assets/x.yaml", "Score:\n  tally: {twice: lots}"}},
         "assets/x.yaml:2: expected a whole number, found 'lots'"},
        {{{"assets/x.yaml", "Score:\n  tally: {thrice: 2}"}}, "assets/x.yaml:2: Tally has no field 'thrice'"},
        {{{"assets/x.yaml", "Score: {tint: [1, 0, 0]}"}}, "assets/x.yaml:1: expected a colour"},
        {{{"assets/x.yaml", "Score: {area: [0, 0, 1]}"}}, "assets/x.yaml:1: expected [x, y, width, height]"},
        {{{"assets/x.yaml", "Score: {room: [0, 0, 1]}"}},
         "assets/x.yaml:1: expected [x, y, z, width, height, depth]"},
        {{{"assets/x.yaml", "Score:\n  fade: [[0, 1], [1]]"}},
         "assets/x.yaml:2: a curve key is [time, value]"},
        {{{"assets/x.yaml", "Score:\n  fade: [{time: 0, value: 1, slope: 2}]"}},
         "assets/x.yaml:2: a curve key has no 'slope'"},
        {{{"assets/x.yaml", "Score:\n  fade: [[1, 0], [0, 1]]"}},
         "assets/x.yaml:2: curve keys go forward in time"},
        {{{"assets/x.yaml", "Score:\n  shade: {colors: [[0, blue]]}"}}, "assets/x.yaml:2: expected a colour"},
        {{{"assets/x.yaml", "Score:\n  shade: {mode: Smooth}"}},
         "assets/x.yaml:2: a gradient's mode is Blend or Fixed"},
        {{{"templates/x.yaml", "name: X\ncolour: red"}},
         "templates/x.yaml:2: a scene object has no 'colour'"},
        {{{"templates/x.yaml", "name: X\ncomponents:\n  - Lamp: {}"}},
         "templates/x.yaml:3: unknown class 'Lamp'"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Blonk}]"}},
         "templates/x.yaml:4: '.' has no operation 'Blonk'"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: GoalLamp.Blonk}]"}},
         "templates/x.yaml:4: '.' has no operation 'GoalLamp.Blonk'"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Lamp.Blink}]"}},
         "templates/x.yaml:4: no class is named 'Lamp'"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Blink, "
           "argument: 3}]"}},
         "templates/x.yaml:4: the operation Blink takes no argument"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Blink, arguments: [1, "
           "2]}]"}},
         "templates/x.yaml:4: '.' has no operation 'Blink'"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Mark, arguments: [a]}]"}},
         "templates/x.yaml:4: arguments are a sequence of two values"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Mark, arguments: [a, "
           "b]}]"}},
         "templates/x.yaml:4: expected a whole number, found 'b'"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: ., call: Mark, "
           "argument: a, arguments: [a, 1]}]"}},
         "templates/x.yaml:4: an event call has either argument or arguments"},
        {{{"templates/x.yaml",
           "name: X\ncomponents:\n  - GoalLamp:\n      onClick: [{target: assets/s, call: Add}]"},
          {"assets/s.yaml", "Score: {}"}},
         "templates/x.yaml:4: the operation Add needs an argument"},
        {{{"templates/x.yaml", "name: X\nchildren:\n  - template: templates/x"}},
         "templates/x.yaml:3: the template 'templates/x' contains itself"},
        {{{"templates/a.yaml", "name: A\nchildren: [{template: templates/b}]"},
          {"templates/b.yaml", "name: B\nchildren:\n  - {template: templates/a}"}},
         "templates/b.yaml:3: the template 'templates/a' contains itself"},
        {{{"templates/x.yaml", "name: X\nchildren: [{template: templates/none}]"}},
         "templates/x.yaml:2: no template at 'templates/none'"},
        {{{"templates/x.yaml", Nested(70)}}, "templates/x.yaml:2: nesting deeper than 64 levels"},
        {{{"scenes/build.yaml", "[garden, lake]"}, {"scenes/garden.yaml", "objects: []"}},
         "scenes/build.yaml:1: no scene named lake"},
        {{{"scenes/garden.yaml", "objects:\n  - name: A\n    components: [{GoalLamp: {glow: /B}}]"}},
         "scenes/garden.yaml:3: '/B' names no scene object"},
    };
    for (const BadContent& bad : cases) {
        // Shows which case failed, as they all run through the same checks.
        SCOPED_TRACE(bad.message);
        // Clears the messages of the previous case, which could otherwise satisfy this one. The
        // new library likewise starts with no content and no errors.
        log_.Clear();
        Engine::ContentLibrary library;
        // The case is const, so a copy takes the extra file.
        ContentFiles files = bad.files;
        // A faultless asset goes in beside the faulty file to show that the fault doesn't stop the
        // rest from loading.
        files["assets/fine.yaml"] = "Score: {maxValue: 3}";
        library.Load(files);
        // Exactly one: none would mean the fault was missed, and more that it was reported again.
        EXPECT_EQ(library.ErrorCount(), 1);
        EXPECT_TRUE(log_.Contains(Level::Error, bad.message))
            << testing::PrintToString(log_.Messages(Level::Error));
        // An assertion that ends the test, because the next line reads through the pointer.
        ASSERT_NE(library.Find<Score>("assets/fine"), nullptr);
        EXPECT_EQ(library.Find<Score>("assets/fine")->maxValue, 3);
    }
}

}  // namespace
