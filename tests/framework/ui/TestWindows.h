/*
 * Supplies the window tests with small windows that differ in one trait each, such as their layer
 * node, animation, loading flag or a failing step. RecordingUI overrides the lifecycle hooks to
 * write to the shared journal, and the derived classes set their trait in the constructor, before
 * the window is opened, or override a single step.
 */
#pragma once
// Windows of the window tests. Each records its hooks in one journal as "Class.Hook".
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ui/BaseUI.h"

namespace UiTests {

// Being inline, it is one object for all sources that include this header. Entries pile up in call
// order and nothing here empties it, so a test has to clear it itself.
inline std::vector<std::string> journal;

class RecordingUI : public GameFrame::BaseUI {
public:
    void Refresh() override { Note("Refresh"); }
    // The one hook that goes on to BaseUI; the others replace the base version. The note comes
    // first, so it precedes whatever the base teardown causes.
    void Dispose() override {
        Note("Dispose");
        BaseUI::Dispose();
    }
    // Called from every window's CloseBefore, when set.
    static inline std::function<void(RecordingUI&)> closeProbe;
    // Frames the customised animations wait.
    int customFrames = 3;

    REFLECT(RecordingUI, "UiTests.RecordingUI", GameFrame::BaseUI)

protected:
    // The name comes from the reflected class, so a derived window is journalled under its own
    // name without overriding a hook.
    void Note(const std::string& hook) { journal.push_back(ClassName() + "." + hook); }
    void InitializeComponent() override { Note("InitializeComponent"); }
    void Initialize() override { Note("Initialize"); }
    void InitializeSkin() override { Note("InitializeSkin"); }
    void Awake() override { Note("Awake"); }
    void OpenLater() override { Note("OpenLater"); }
    void CloseBefore() override {
        Note("CloseBefore");
        // The probe is static and stays set until a test clears it. It runs after the note, so
        // anything it records follows "CloseBefore".
        if (closeProbe) closeProbe(*this);
    }
    engine::Routine OpenAnimCustomize() override {
        Note("OpenAnimCustomize");
        // customFrames is read when the coroutine gets here, so a test can still change it until
        // then.
        co_await engine::WaitFrames{customFrames};
    }
};

// Declares a window whose only trait is its layer node. FullName is the reflected name with its
// namespaces and has to be kept in step with where the macro is used.
#define UI_TEST_WINDOW(Name, FullName, Node)  \
    class Name : public RecordingUI {         \
    public:                                   \
        Name() { UINode = Node; }             \
        REFLECT(Name, FullName, RecordingUI)  \
    };

namespace Win {
UI_TEST_WINDOW(ShopUI, "UiTests.Win.ShopUI", GameFrame::EUINode::UIWindow)
UI_TEST_WINDOW(BagUI, "UiTests.Win.BagUI", GameFrame::EUINode::UIWindow)
UI_TEST_WINDOW(MailUI, "UiTests.Win.MailUI", GameFrame::EUINode::UIWindow)
UI_TEST_WINDOW(TaskUI, "UiTests.Win.TaskUI", GameFrame::EUINode::UIWindow)
UI_TEST_WINDOW(TipUI, "UiTests.Win.TipUI", GameFrame::EUINode::UIPopup)
UI_TEST_WINDOW(MissingUI, "UiTests.Win.MissingUI", GameFrame::EUINode::UIWindow)

class FadeUI : public RecordingUI {
public:
    FadeUI() {
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }
    REFLECT(FadeUI, "UiTests.Win.FadeUI", RecordingUI)
};

class CustomUI : public RecordingUI {
public:
    CustomUI() { OpenAnim = GameFrame::EUIAnim::Customize; }
    REFLECT(CustomUI, "UiTests.Win.CustomUI", RecordingUI)
};

class LoadingUI : public RecordingUI {
public:
    LoadingUI() { EnableLoading = true; }
    REFLECT(LoadingUI, "UiTests.Win.LoadingUI", RecordingUI)
};

// Forgets to call the base Dispose.
class LeakyUI : public RecordingUI {
public:
    void Dispose() override { Note("Dispose"); }
    REFLECT(LeakyUI, "UiTests.Win.LeakyUI", RecordingUI)
};

// Fails in its first open step.
class BrokenUI : public RecordingUI {
public:
    void showLoading() override { throw std::runtime_error("broken window"); }
    REFLECT(BrokenUI, "UiTests.Win.BrokenUI", RecordingUI)
};

// Reflected under a name like the windows' but not derived from BaseUI: a lookup by name can find
// the type, yet it cannot be opened as a window.
struct NotAWindow {
    int x = 0;
    REFLECT_ROOT(NotAWindow, "UiTests.Win.NotAWindow", FIELD(x))
};
}  // namespace Win

}  // namespace UiTests

namespace Solo {
// Lives outside UiTests::Win, which gives a window whose full name has a different namespace.
class SoloUI : public UiTests::RecordingUI {
public:
    REFLECT(SoloUI, "Solo.SoloUI", UiTests::RecordingUI)
};
}  // namespace Solo
