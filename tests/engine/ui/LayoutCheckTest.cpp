// The layout check on small drawn screens: what it must find, and a clean screen it must pass.
#include "tests/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/RectTransform.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

using Kind = LayoutCheck::Offence::Kind;

class LayoutCheckTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        UI::UIRuntime::ResetForTests();
        Screen::SetResolution(1080, 1920);
        canvas = ui::CreateCanvas("Main");
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }
    Ref<GameObject> AddButton(const std::string& name, const Ref<GameObject>& parent, Vector2 at, Vector2 size) {
        auto go = ui::CreateImage(name, parent, at, size);
        go->AddComponent<UI::Button>();
        return go;
    }
    Ref<UI::Text> AddLabel(const std::string& name, const Ref<GameObject>& parent, Vector2 at, Vector2 size,
                           const std::string& words, int fontSize) {
        // Placed like CreateImage: `at` is the centre from the parent's lower left corner.
        auto go = GameObject::CreateUI(name, parent->transform());
        auto rt = go->transform().As<RectTransform>();
        rt->SetAnchorMin(Vector2(0, 0));
        rt->SetAnchorMax(Vector2(0, 0));
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        auto text = go->AddComponent<UI::Text>();
        text->fontSize = fontSize;
        text->alignment = UI::TextAnchor::MiddleCenter;
        text->SetText(words);
        return text;
    }
    std::vector<LayoutCheck::Offence> Check(const LayoutCheck::Options& o = {}) {
        StepFrames(1);
        return LayoutCheck::Run(o);
    }
    Ref<GameObject> canvas;
};

TEST_F(LayoutCheckTest, PassesACleanScreen) {
    auto ok = AddButton("btnOk", canvas, {540, 900}, {300, 100});
    // A label inside its button, a badge on it, and a dialog over the screen it dims.
    AddLabel("Label", ok, {150, 50}, {280, 80}, "OK", 40);
    AddButton("btnCancel", canvas, {540, 700}, {300, 100});
    auto dialog = ui::CreateCanvas("Dialog", 10);
    ui::CreateImage("Mask", dialog, {540, 960}, {1080, 1920});
    AddButton("btnClose", dialog, {540, 900}, {300, 100});
    auto offences = Check();
    EXPECT_TRUE(offences.empty()) << LayoutCheck::Describe(offences);
}

TEST_F(LayoutCheckTest, FindsEachFaultWithThePathsOfItsObjects) {
    struct Case {
        const char* what;
        std::function<void(LayoutCheckTest&)> build;
        Kind kind;
        std::string path, other;
    };
    const std::vector<Case> cases = {
        {"two overlapping buttons",
         [](LayoutCheckTest& t) {
             t.AddButton("btnA", t.canvas, {500, 900}, {300, 100});
             t.AddButton("btnB", t.canvas, {600, 920}, {300, 100});
         },
         Kind::Overlap, "Main/btnA", "Main/btnB"},
        {"a title across a button",
         [](LayoutCheckTest& t) {
             t.AddButton("btnA", t.canvas, {540, 900}, {300, 100});
             t.AddLabel("Title", t.canvas, {540, 950}, {600, 80}, "Level 1", 40);
         },
         Kind::Overlap, "Main/btnA", "Main/Title"},
        {"a button mostly off the screen",
         [](LayoutCheckTest& t) { t.AddButton("btnVersion", t.canvas, {1100, 100}, {200, 80}); }, Kind::OffScreen,
         "Main/btnVersion", ""},
        {"a text wider than its rect",
         [](LayoutCheckTest& t) {
             auto text = t.AddLabel("Tip", t.canvas, {540, 900}, {200, 60}, "a far too long line of words", 40);
             text->horizontalOverflow = UI::Text::HorizontalWrapMode::Overflow;
         },
         Kind::Overflow, "Main/Tip", ""},
        {"a wrapped text taller than its rect",
         [](LayoutCheckTest& t) { t.AddLabel("Tip", t.canvas, {540, 900}, {200, 60}, "one two three four", 40); },
         Kind::Overflow, "Main/Tip", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object::DestroyImmediate(canvas);
        canvas = ui::CreateCanvas("Main");
        c.build(*this);
        auto offences = Check();
        ASSERT_EQ(offences.size(), 1u) << LayoutCheck::Describe(offences);
        EXPECT_EQ(offences[0].kind, c.kind);
        EXPECT_EQ(offences[0].path, c.path);
        EXPECT_EQ(offences[0].other, c.other);
        EXPECT_NE(LayoutCheck::Describe(offences).find(c.path), std::string::npos);
    }
}

TEST_F(LayoutCheckTest, DeclaredOverlaysHiddenAndClippedElementsPass) {
    auto a = AddButton("btnShop", canvas, {540, 900}, {300, 100});
    AddButton("imgRedPoint", canvas, {680, 940}, {60, 60});  // a badge beside its button in the tree
    auto hidden = AddButton("btnHidden", canvas, {540, 900}, {300, 100});
    hidden->SetActive(false);
    auto off = AddButton("btnOff", canvas, {1300, 100}, {100, 100});
    LayoutCheck::Options declared;
    declared.overlays = {"imgRedPoint"};
    declared.ignored = {"btnOff"};
    auto offences = Check(declared);
    EXPECT_TRUE(offences.empty()) << LayoutCheck::Describe(offences);
    // The same screen without the declarations is faulted twice.
    EXPECT_EQ(Check().size(), 2u) << LayoutCheck::Describe(Check());
    // A safe area narrower than the screen puts the button outside it.
    declared.safeArea = Rect(0, 0, 1080, 920);
    auto inset = Check(declared);
    ASSERT_EQ(inset.size(), 2u) << LayoutCheck::Describe(inset);
    EXPECT_EQ(inset[0].kind, Kind::OffScreen);
    (void)a;
    (void)off;
}

}  // namespace
}  // namespace engine::testing
