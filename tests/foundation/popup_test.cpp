/*
 * Loads a popup view and several builders holding popup content from YAML, then checks what is
 * shown, in which order and which actions run. A builder's Show() goes through the sequence
 * manager's queue, while Popup::ShowPopup puts the content on the view at once. Pressing confirm
 * runs the builder's action, which notes a line in a journal asset, and starts hiding the view;
 * the queue moves on when the view has become inactive. Time passes in explicit steps, so a test
 * can look at the view halfway through hiding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"

#include "engine/graphics/sprite.h"
#include "engine/scene/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/display/sequence_manager.h"
#include "foundation/popups/popup.h"
#include "foundation/popups/popup_builder.h"

namespace Samples {

/// Notes what content's popup actions call.
class Journal : public Engine::Asset {
public:
    // The name registered here is the one that "call: Note" in the builders' YAML refers to.
    static void Describe(Engine::TypeBuilder<Journal>& type) { type.Method("Note", &Journal::Note); }
    void Note(const std::string& line) { lines.push_back(line); }
    std::vector<std::string> lines;
};

/// A view that confirms by itself a while after it was told to.
class SelfConfirmingPopup : public Ostrello::Popup {
public:
    // InvokeRealtime supplies the routine and this component runs it, so several calls can wait
    // side by side, each with its own delay.
    void ConfirmLater(const Ostrello::IPopupData::Action& action, float delay) {
        StartRoutine(InvokeRealtime(action, delay));
    }
};

}  // namespace Samples

namespace {

using Ostrello::Popup;
using Ostrello::PopupBuilder;

// The "./" paths lead from the popup's own object to the children listed below, so a renamed child
// needs its path changed too. Both buttons share the parent Buttons, which lets a test check that
// the whole group disappears.
constexpr const char* ViewTemplate = R"(name: Notice
components:
  - Popup:
      popupType: Notice
      title: ./Title
      message: ./Message
      icon: ./Icon
      confirmButton: ./Buttons/Confirm
      cancelButton: ./Buttons/Cancel
      additionalContentParent: ./Content
      autoDeactivate: true
children:
  - {name: Title, components: [RectTransform: {}, Text: {}]}
  - {name: Message, components: [RectTransform: {}, Text: {}]}
  - {name: Icon, components: [RectTransform: {}, Image: {}]}
  - name: Buttons
    children:
      - {name: Confirm, components: [RectTransform: {}, Button: {}]}
      - {name: Cancel, components: [RectTransform: {}, Button: {}]}
  - name: Content
)";

// The name serves as title and as the journal line: "Welcome" gives the title Welcome and notes
// "Welcome confirmed". Since `extra` continues the PopupBuilder mapping, its lines need an indent
// of two spaces.
std::string Builder(int id, const std::string& name, int priority, const std::string& extra = "") {
    return "PopupBuilder:\n  id: " + std::to_string(id) +
           "\n  popupType: Notice\n  priority: " + std::to_string(priority) + "\n  title: " + name +
           "\n  confirmAction: [{target: assets/journal, " + "call: Note, argument: " + name +
           " confirmed}]\n" + extra;
}

class PopupTest : public Testing::ContentTest {
protected:
    PopupTest() {
        // Registered ahead of Load, because assets/journal.yaml names this type.
        Engine::TypeRegistry::Add<Samples::Journal, Engine::Asset>("Journal");
        Load({{"templates/notice.yaml", ViewTemplate},
              {"templates/badge.yaml", "name: Badge"},
              {"art/icon.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"},
              {"assets/journal.yaml", "Journal: {}"},
              {"assets/popups/welcome.yaml",
               Builder(1, "Welcome", 1, "  additionalContent: templates/badge\n  icon: art/icon.svg\n")},
              {"assets/popups/later.yaml", Builder(2, "Later", 1)},
              {"assets/popups/urgent.yaml", Builder(3, "Urgent", 5)},
              {"assets/popups/bare.yaml",
               "PopupBuilder: {id: 4, popupType: Notice, title: '', showConfirm: false, showCancel: false}"},
              {"assets/popups/elsewhere.yaml", "PopupBuilder: {id: 5, popupType: Elsewhere}"}});
        // Makes the builders known by their ids. The patch test relies on this: id 2 has to lead
        // to later.yaml.
        std::vector<Ostrello::Key*> keys;
        for (PopupBuilder* builder : library_.All<PopupBuilder>()) keys.push_back(builder);
        Ostrello::Key::InitializeKeys(keys);
    }

    /// The view after its first frame, listening and hidden.
    Popup& View() {
        Popup& view = *Place("templates/notice").GetComponent<Popup>();
        Step();
        return view;
    }
    // The result of the lookup is dereferenced unchecked, so the name must be one of the popups
    // loaded in the constructor.
    PopupBuilder& Get(const std::string& name) {
        return *library_.Find<PopupBuilder>("assets/popups/" + name);
    }
    std::vector<std::string>& Journal() { return library_.Find<Samples::Journal>("assets/journal")->lines; }
    // "(none)" stands for a hidden title, which keeps it distinct from a title that is shown but
    // empty.
    static std::string TitleShown(Popup& view) {
        return view.title->GetSceneObject().ActiveSelf() ? view.title->text : "(none)";
    }
    static bool Active(const Engine::Component* part) { return part->GetSceneObject().ActiveSelf(); }
    /// Presses confirm, then runs until the view has been deactivated.
    void Confirm(Popup& view) {
        view.confirmButton->Press();
        // Twenty steps of 0.05 make one second. A quarter of a second is not enough, as the first
        // test shows by looking after five steps.
        Step(20, 0.05);
    }
};

TEST_F(PopupTest, QueuedPopupsShowOneAtATimeByPriorityAndMoveOnOnlyOnceTheViewIsInactive) {
    Popup& view = View();
    EXPECT_FALSE(Active(&view));
    // Welcome starts at once because the queue is empty, so a later item of higher priority cannot
    // displace it. Urgent (5) then passes Later (1), giving Welcome, Urgent, Later.
    Get("welcome").Show();
    Get("later").Show();
    Get("urgent").Show();
    EXPECT_TRUE(Active(&view));
    EXPECT_EQ(TitleShown(view), "Welcome");
    // The welcome builder sets no message, so this is the fallback text.
    EXPECT_EQ(view.message->text, "Relevant user information goes here");
    EXPECT_TRUE(Active(view.confirmButton.Get()));
    EXPECT_TRUE(Active(view.cancelButton.Get()));  // no cancel action bound, but offered
    EXPECT_EQ(view.additionalContentParent->GetSceneObject().ChildCount(), 1u);
    EXPECT_TRUE(Active(view.icon.Get()));
    EXPECT_EQ(view.icon->sprite.Get(), library_.Find<Engine::Sprite>("art/icon.svg"));

    view.confirmButton->Press();
    EXPECT_EQ(Journal(), std::vector<std::string>{"Welcome confirmed"});
    Step(5, 0.05);
    EXPECT_TRUE(Active(&view));  // hiding, not yet deactivated: the queue waits
    // The item being hidden still counts: Welcome keeps its place at the head, with Urgent and
    // Later behind it.
    EXPECT_EQ(Ostrello::SequenceManager::Instance()->Items().size(), 3u);
    // Together with the five steps above this completes the second that Confirm() also allows.
    Step(15, 0.05);
    EXPECT_EQ(TitleShown(view), "Urgent");
    Confirm(view);
    EXPECT_EQ(TitleShown(view), "Later");
    Confirm(view);
    EXPECT_FALSE(Active(&view));
    EXPECT_TRUE(Ostrello::SequenceManager::Instance()->Items().empty());
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"Welcome confirmed", "Urgent confirmed", "Later confirmed"}));
}

TEST_F(PopupTest, PartsWithoutDataStayHidden) {
    Popup& view = View();
    Popup::ShowPopup(Get("bare"));
    EXPECT_TRUE(Active(&view));
    // An empty title in a builder counts as no title, so the part is hidden. The direct Show() at
    // the end of this test treats the same empty text differently.
    EXPECT_EQ(TitleShown(view), "(none)");
    EXPECT_FALSE(Active(view.icon.Get()));
    EXPECT_FALSE(Active(view.confirmButton.Get()));
    EXPECT_FALSE(Active(view.cancelButton.Get()));
    // With neither button offered, their common parent is switched off as well.
    EXPECT_FALSE(view.confirmButton->GetSceneObject().Parent()->ActiveSelf());
    EXPECT_FALSE(view.additionalContentParent->GetSceneObject().ActiveSelf());

    // Text handed straight to the view is shown even when empty.
    view.Show(std::string());
    EXPECT_EQ(TitleShown(view), "");
}

TEST_F(PopupTest, ShowingOverAPopupClearsWhatItLeft) {
    Popup& view = View();
    Popup::ShowPopup(Get("welcome"));
    // Taken before the second popup replaces the first. No frame runs until the check below, so
    // the badge is marked for destruction but can still be asked about it.
    Engine::SceneObject& badge = view.additionalContentParent->GetSceneObject().Child(0);
    Popup::ShowPopup(Get("later"));
    EXPECT_EQ(view.Current(), &Get("later"));
    EXPECT_EQ(TitleShown(view), "Later");
    EXPECT_TRUE(badge.IsMarkedForDestruction());
    view.confirmButton->Press();
    EXPECT_EQ(Journal(), std::vector<std::string>{"Later confirmed"});  // one press, one popup's action
}

TEST_F(PopupTest, HidingAnswersOnlyForTheDataShownButHideCurrentAlwaysDoes) {
    Popup& view = View();
    Popup::ShowPopup(Get("welcome"));
    // Later is not the content on show, so this request must leave Welcome alone. The wait is as
    // long as a real hide takes, so a wrongly started one would be noticed.
    Get("later").Hide();
    Step(20, 0.05);
    EXPECT_TRUE(Active(&view));
    Get("welcome").Hide();
    Step(20, 0.05);
    EXPECT_FALSE(Active(&view));
    EXPECT_EQ(view.Current(), nullptr);  // deactivation clears the view

    Popup::ShowPopup(Get("later"));
    // Takes no data to compare, so it hides whatever is being shown.
    view.HideCurrent();
    Step(20, 0.05);
    EXPECT_FALSE(Active(&view));
}

TEST_F(PopupTest, APopupThatNoViewCanShowEndsItsTurnAtOnce) {
    // Queued before the view's first frame: nobody listens yet, and the view then hides itself.
    Engine::SceneObject& early = Place("templates/notice");
    Get("welcome").Show();
    Get("elsewhere").Show();
    // Both queued popups must have given up their turns by now; one that kept waiting for a view
    // would still be in the list.
    Step(2);
    EXPECT_FALSE(early.ActiveSelf());
    EXPECT_TRUE(Ostrello::SequenceManager::Instance()->Items().empty());

    Popup& view = *early.GetComponent<Popup>();
    Get("elsewhere").Show();  // no view of its type
    // Serves as the proof for the line before: had Elsewhere stayed at the head, Later would be
    // waiting and its title would not appear.
    Get("later").Show();
    EXPECT_EQ(TitleShown(view), "Later");
}

TEST_F(PopupTest, OneViewPerTypeIsRegisteredAndARejectedOneLeavesItInPlace) {
    Popup& first = View();
    EXPECT_EQ(&Popup::GetPopup("Notice"), &first);
    // Comes from the same template and so has the same popup type. Its registration is refused and
    // logged, and the first view remains the one that is found.
    Popup& second = View();
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "An item with the same key has already been added"));
    log_.Clear();
    // Destroying the refused view must not remove the entry, which belongs to the first view.
    Engine::World::Current().DestroyImmediate(second.GetSceneObject());
    EXPECT_EQ(&Popup::GetPopup("Notice"), &first);
    Engine::World::Current().DestroyImmediate(first.GetSceneObject());
    EXPECT_THROW(Popup::GetPopup("Notice"), std::out_of_range);
    // std::out_of_range is itself a std::logic_error, so this accepts the failed view lookup as
    // well as a plain logic_error.
    EXPECT_THROW((void)Get("later").Complete(), std::logic_error);
}

TEST_F(PopupTest, APatchCopiesTheContentButNotThePopupType) {
    PopupBuilder patch;
    patch.name = "Patched";
    // The id alone picks the target, here later.yaml; the name "Patched" plays no part in finding
    // it.
    patch.id = 2;
    patch.popupType = "Other";
    patch.priority = 7;
    patch.title = "Soon";
    patch.showCancel = false;
    EXPECT_TRUE(patch.ApplyPatch());
    PopupBuilder& later = Get("later");
    EXPECT_EQ(later.popupType, "Notice");
    EXPECT_EQ(later.Priority(), 7);
    EXPECT_EQ(later.Title(), "Soon");
    EXPECT_FALSE(later.CancelAction());
    // The patch has no confirm calls, and that emptiness is copied too: the "Later confirmed" call
    // from the YAML is gone.
    EXPECT_TRUE(later.confirmAction.calls.empty());

    // A bare Key has an id but is no PopupBuilder, so the patch finds its target by id 9 and must
    // still refuse it with a logged error and a false result.
    Ostrello::Key plain;
    plain.id = 9;
    std::vector<Ostrello::Key*> keys{&plain};
    Ostrello::Key::InitializeKeys(keys);
    patch.id = 9;  // a key of another kind
    EXPECT_FALSE(patch.ApplyPatch());
    EXPECT_TRUE(log_.Contains(Engine::Log::Level::Error, "is not a popup"));
    log_.Clear();
}

TEST_F(PopupTest, AViewCanActAfterADelayInRealTimeEvenWhilePaused) {
    Engine::TypeRegistry::Add<Samples::SelfConfirmingPopup, Popup>("SelfConfirmingPopup");
    Engine::SceneObject& object = Create("Later");
    auto& view = object.AddComponent<Samples::SelfConfirmingPopup>();
    view.popupType = "Later";
    // Views built from the template hide themselves in their first frame; this one has to stay
    // active while its routines wait.
    view.hideOnCreated = false;
    int confirmed = 0;
    // Scaled time now stands still, so a delay can end only if it is measured in real time.
    Engine::Time::SetTimeScale(0);
    view.ConfirmLater([&] { ++confirmed; }, 1);
    view.ConfirmLater({}, 0.5f);  // no action: the wait just ends
    // Nine steps of 0.1 reach 0.9, short of the delay of 1; two more reach 1.1 and the action
    // runs. The last ten show that it does not run again.
    Step(9, 0.1);
    EXPECT_EQ(confirmed, 0);
    Step(2, 0.1);
    EXPECT_EQ(confirmed, 1);
    Step(10, 0.1);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
