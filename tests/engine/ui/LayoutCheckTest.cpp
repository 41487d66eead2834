// The layout check on small drawn screens: what it must find, and a clean screen it must pass.
#include "tests/support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/RectTransform.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/ViewLoader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiTestHelpers.h"

namespace engine::testing {
namespace {

using Kind = LayoutCheck::Offence::Kind;

// A fixture for a 1080 x 1920 screen with one canvas, "Main", whose name begins the paths the
// tests expect. The members are public because the case table calls them through a
// LayoutCheckTest&, and C++ refuses a derived test class access to protected members through a
// reference to its base.
class LayoutCheckTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        UI::UIRuntime::ResetForTests();
        // The positions in the tests are worked out for this size: x from 0 to 1080 and y from 0
        // to 1920. Another resolution would change which elements count as off the screen.
        Screen::SetResolution(1080, 1920);
        canvas = ui::CreateCanvas("Main");
    }
    void TearDown() override {
        // Gives up the fixed resolution, so that it does not carry over into the next test.
        Screen::Reset();
        EngineTest::TearDown();
    }
    // Puts a Button on the same object as the image and returns that object, so a test can hide it
    // or hang a label under it.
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
        // With both anchors on one point, the size delta is the plain size and the anchored
        // position is measured from that point, the parent's lower left corner.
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
    // A small view built under the canvas as the game's windows are, with no pictures to find.
    Ref<GameObject> LoadView(std::string_view json) {
        return UI::ViewLoader::InstantiateText(json, canvas->transform());
    }
    std::vector<LayoutCheck::Offence> Check(const LayoutCheck::Options& o = {}) {
        // One frame runs before the check, so that what the test has just built or changed goes
        // through the engine's update first.
        StepFrames(1);
        return LayoutCheck::Run(o);
    }
    Ref<GameObject> canvas;
};

TEST_F(LayoutCheckTest, PassesACleanScreen) {
    // Covers x 390 to 690 and y 850 to 950. The button btnCancel ends at y 750, which leaves a gap
    // of 100 between the two.
    auto ok = AddButton("btnOk", canvas, {540, 900}, {300, 100});
    // A label inside its button, a badge on it, and a dialog over the screen it dims.
    AddLabel("Label", ok, {150, 50}, {280, 80}, "OK", 40);
    AddButton("btnCancel", canvas, {540, 700}, {300, 100});
    auto dialog = ui::CreateCanvas("Dialog", 10);
    // The mask covers the whole screen and lies over both buttons of "Main", yet no overlap is
    // expected. It also passes as a plain image, although the 840 x 900 panel made by the same
    // helper further down is faulted.
    ui::CreateImage("Mask", dialog, {540, 960}, {1080, 1920});
    // Has exactly the rectangle of btnOk, but on the dialog's canvas, so the check must not take
    // elements of different canvases here for an overlap.
    AddButton("btnClose", dialog, {540, 900}, {300, 100});
    auto offences = Check();
    EXPECT_TRUE(offences.empty()) << LayoutCheck::Describe(offences);
}

// Builds one small screen per case and expects exactly one offence from it, so a case also fails
// when its fault is reported twice or brings a second kind with it.
TEST_F(LayoutCheckTest, FindsEachFaultWithThePathsOfItsObjects) {
    struct Case {
        const char* what;
        std::function<void(LayoutCheckTest&)> build;
        Kind kind;
        // For an overlap, `path` is the element built first and `other` the one built after it.
        // The other kinds concern a single object and leave `other` empty.
        std::string path, other;
    };
    // Sizes follow the metric that TextTest checks: a Latin character is half the font size wide
    // and a line is as high as the font size. "Levels" at 40 needs 120 of its 100 and breaks
    // inside the word, though two lines of 40 fit the height of 120. "one two three four" needs at
    // least two lines, 80 high in a rect of 60. The version button spans x 1000 to 1200, so 120 of
    // its 200 lie past the edge.
    const std::vector<Case> cases = {
        {"two overlapping buttons",
         [](LayoutCheckTest& t) {
             // btnA spans x 350 to 650 and y 850 to 950, btnB x 450 to 750 and y 870 to 970. They
             // share an area of 200 x 80.
             t.AddButton("btnA", t.canvas, {500, 900}, {300, 100});
             t.AddButton("btnB", t.canvas, {600, 920}, {300, 100});
         },
         Kind::Overlap, "Main/btnA", "Main/btnB"},
        {"a title across a button",
         [](LayoutCheckTest& t) {
             t.AddButton("btnA", t.canvas, {540, 900}, {300, 100});
             // The title's rect starts at y 910 and the button ends at 950, so they share a strip
             // 40 high. Here the label is a sibling of the button; a label that is the button's
             // child passes in the clean screen.
             t.AddLabel("Title", t.canvas, {540, 950}, {600, 80}, "Level 1", 40);
         },
         Kind::Overlap, "Main/btnA", "Main/Title"},
        {"a button mostly off the screen",
         [](LayoutCheckTest& t) { t.AddButton("btnVersion", t.canvas, {1100, 100}, {200, 80}); }, Kind::OffScreen,
         "Main/btnVersion", ""},
        {"a text wider than its rect",
         [](LayoutCheckTest& t) {
             // 28 characters at 20 each come to about 560, far more than the 200 of the rect.
             auto text = t.AddLabel("Tip", t.canvas, {540, 900}, {200, 60}, "a far too long line of words", 40);
             // Without this the line would wrap and the case would test the height, as the next
             // one does.
             text->horizontalOverflow = UI::Text::HorizontalWrapMode::Overflow;
         },
         Kind::Overflow, "Main/Tip", ""},
        {"a wrapped text taller than its rect",
         [](LayoutCheckTest& t) { t.AddLabel("Tip", t.canvas, {540, 900}, {200, 60}, "one two three four", 40); },
         Kind::Overflow, "Main/Tip", ""},
        {"a caption wrapped inside its word",
         [](LayoutCheckTest& t) { t.AddLabel("Txt_Levels", t.canvas, {540, 900}, {100, 120}, "Levels", 40); },
         Kind::Overflow, "Main/Txt_Levels", ""},
        {"a label cut by the bottom edge",
         [](LayoutCheckTest& t) { t.AddLabel("Txt_Undo", t.canvas, {540, 10}, {200, 60}, "Undo", 40); },
         Kind::OffScreen, "Main/Txt_Undo", ""},
        {"a title wholly right of the screen",
         [](LayoutCheckTest& t) { t.AddLabel("Title", t.canvas, {1300, 900}, {200, 60}, "Level 1", 40); },
         Kind::OffScreen, "Main/Title", ""},
        {"an image whose view names a sprite that is not there",
         [](LayoutCheckTest& t) { t.LoadView(R"({"name": "imgIcon", "components": [
                 {"type": "Image", "fields": {"sprite": "no_such_icon", "raycastTarget": false}}]})"); },
         Kind::NoPicture, "Main/imgIcon", ""},
        {"a raw image whose view names a texture that is not there",
         [](LayoutCheckTest& t) { t.LoadView(R"({"name": "rawBoard", "components": [
                 {"type": "RawImage", "fields": {"texture": "no_such_board", "raycastTarget": false}}]})"); },
         Kind::NoPicture, "Main/rawBoard", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the screen of the case before at once, with its children, so that its fault is
        // not counted again. The build functions read `canvas` when they are called and so get the
        // new one.
        Object::DestroyImmediate(canvas);
        canvas = ui::CreateCanvas("Main");
        c.build(*this);
        auto offences = Check();
        // Must be an ASSERT, since the lines below index the first offence. A failure here ends
        // the whole test, and the later cases do not run.
        ASSERT_EQ(offences.size(), 1u) << LayoutCheck::Describe(offences);
        EXPECT_EQ(offences[0].kind, c.kind);
        EXPECT_EQ(offences[0].path, c.path);
        EXPECT_EQ(offences[0].other, c.other);
        EXPECT_NE(LayoutCheck::Describe(offences).find(c.path), std::string::npos);
    }
}

// One screen is checked three times: with its exceptions declared, without them, and with a
// smaller safe area. The declared names are those of the objects, not their full paths.
TEST_F(LayoutCheckTest, DeclaredOverlaysHiddenAndClippedElementsPass) {
    auto a = AddButton("btnShop", canvas, {540, 900}, {300, 100});
    // Spans x 650 to 710 and y 910 to 970, so it covers a 40 x 40 corner of btnShop. Undeclared,
    // this is the first of the two faults.
    AddButton("imgRedPoint", canvas, {680, 940}, {60, 60});  // a badge beside its button in the tree
    // Lies exactly on btnShop and would overlap it fully if inactive objects were checked.
    auto hidden = AddButton("btnHidden", canvas, {540, 900}, {300, 100});
    hidden->SetActive(false);
    // Spans x 1250 to 1350, wholly past the right edge at 1080. Undeclared, this is the second
    // fault.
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
    // btnShop reaches up to y 950 and imgRedPoint to 970, both above the safe area's top at 920,
    // which accounts for the two. Being a declared overlay does not excuse an element from staying
    // on the screen, and btnOff is still ignored.
    auto inset = Check(declared);
    ASSERT_EQ(inset.size(), 2u) << LayoutCheck::Describe(inset);
    EXPECT_EQ(inset[0].kind, Kind::OffScreen);
    (void)a;
    (void)off;
}

// The labels stand 200 apart, are 80 high and have room for their words, so the script is the one
// thing left to fault. The last check uses default options and shows that latinOnly is off unless
// asked for.
TEST_F(LayoutCheckTest, OnAnEnglishDeviceFindsTextsInOtherScripts) {
    // Chinese, Japanese kana and Korean hangul are found; Latin words, digits and symbols pass.
    AddLabel("Txt_Start", canvas, {540, 1500}, {400, 80}, "开始游戏", 40);
    AddLabel("Txt_Kana", canvas, {540, 1300}, {400, 80}, "スタート", 40);
    AddLabel("Txt_Hangul", canvas, {540, 1100}, {400, 80}, "시작", 40);
    AddLabel("Txt_Play", canvas, {540, 900}, {400, 80}, "Play x2 +10%", 40);
    LayoutCheck::Options english;
    english.latinOnly = true;
    auto offences = Check(english);
    ASSERT_EQ(offences.size(), 3u) << LayoutCheck::Describe(offences);
    for (const auto& o : offences) EXPECT_EQ(o.kind, Kind::Language) << LayoutCheck::Describe(offences);
    EXPECT_TRUE(Check().empty()) << "a Chinese device takes every script";
}

TEST_F(LayoutCheckTest, FindsALanguageKeyShownInPlaceOfItsText) {
    AddLabel("Txt_Loading", canvas, {540, 1500}, {400, 80}, "GL.View.Loading", 30);
    AddLabel("Txt_Done", canvas, {540, 1300}, {400, 80}, "Loading...", 30);
    LayoutCheck::Options keys;
    // The test supplies the rule for what counts as a key. It matches the first label's text in
    // full and not "Loading...", so one offence is expected.
    keys.isLanguageKey = [](const std::string& text) { return text == "GL.View.Loading"; };
    auto offences = Check(keys);
    ASSERT_EQ(offences.size(), 1u) << LayoutCheck::Describe(offences);
    EXPECT_EQ(offences[0].kind, Kind::Language);
    EXPECT_NE(offences[0].path.find("Txt_Loading"), std::string::npos) << LayoutCheck::Describe(offences);
}

TEST_F(LayoutCheckTest, FindsALargePlainWhitePanelButNotMarksOrColouredCards) {
    // Spans y 510 to 1410, clear of the mark below and the card above, so no overlap adds to the
    // count. It has neither a sprite nor a colour set by the test.
    ui::CreateImage("panel", canvas, {540, 960}, {840, 900});
    ui::CreateImage("imgTick", canvas, {540, 300}, {60, 60});
    // As wide as the panel and also without a sprite, but tinted, which marks it as a plain card
    // meant to be seen.
    ui::CreateImage("imgCream", canvas, {540, 1600}, {840, 300})->GetComponent<UI::Image>()->SetColor(Color(1.0f, 0.95f, 0.88f, 1));
    auto offences = Check();
    ASSERT_EQ(offences.size(), 1u) << LayoutCheck::Describe(offences);
    EXPECT_EQ(offences[0].kind, Kind::NoPicture);
    EXPECT_NE(offences[0].path.find("panel"), std::string::npos) << LayoutCheck::Describe(offences);
}

TEST_F(LayoutCheckTest, TextsStandingInTheSceneMustFitAndSpeakTheDevicesLanguage) {
    auto table = ui::CreateCanvas("Table");
    // Makes the canvas part of the scene instead of the screen. Its texts are still held to the
    // fit and language rules.
    table->GetComponent<UI::Canvas>()->renderMode = UI::RenderMode::WorldSpace;
    // 34 characters at 20 each are 680 wide in a rect of 400, so the text wraps to at least two
    // lines, 80 high in 60. The lock sign fits its rect and fails on its script alone.
    AddLabel("txtHint", table, {200, 50}, {400, 60}, "Drag to launch and merge the balls", 40);
    AddLabel("txtLock", table, {200, 150}, {400, 60}, "锁", 40);
    AddLabel("txtNumber", table, {200, 250}, {400, 60}, "128", 40);
    LayoutCheck::Options english;
    english.latinOnly = true;
    auto offences = Check(english);
    ASSERT_EQ(offences.size(), 2u) << LayoutCheck::Describe(offences);
    // The offences are expected in the order in which the labels were added: the hint first, then
    // the lock.
    EXPECT_EQ(offences[0].kind, Kind::Overflow);
    EXPECT_EQ(offences[1].kind, Kind::Language);
}

TEST_F(LayoutCheckTest, PicturesFoundGivenLaterOrPlainPass) {
    // A plain colour box names no picture; a named picture that resolves is drawn; one given by
    // code after the view failed to find it is drawn too; a hidden one draws nothing.
    const Ref<Texture2D> board = Texture2D::Create(4, 4);
    UI::ViewLoadOptions found;
    // Answers for one kind and name together and returns an empty reference for the rest, which
    // the loader takes as not found.
    found.assets = [board](std::string_view kind, std::string_view name) -> Ref<Object> {
        if (kind == "Texture2D" && name == "board") return board;
        return {};
    };
    UI::ViewLoader::InstantiateText(R"({"name": "imgPlain", "components": [{"type": "Image", "fields": {"color": "#336699"}}]})",
                                    canvas->transform());
    UI::ViewLoader::InstantiateText(R"({"name": "rawBoard", "components": [{"type": "RawImage", "fields": {"texture": "board"}}]})",
                                    canvas->transform(), found);
    // This view and the next load without a resolver, so the sprites they name are missing. Both
    // are active at the first check and make its two offences; imgPlain and rawBoard must not add
    // to them.
    auto late = LoadView(R"({"name": "imgLate", "components": [{"type": "Image", "fields": {"sprite": "late"}}]})");
    auto hidden = LoadView(R"({"name": "imgHidden", "components": [{"type": "Image", "fields": {"sprite": "gone"}}]})");
    auto missing = Check();
    ASSERT_EQ(missing.size(), 2u) << LayoutCheck::Describe(missing);
    // The description quotes the sprite name that the view asked for, so a reader can tell which
    // picture is missing.
    EXPECT_NE(LayoutCheck::Describe(missing).find("\"late\""), std::string::npos) << LayoutCheck::Describe(missing);
    // Each of the two faults is cleared in its own way: one image gets a sprite from code, the
    // other is switched off.
    late->GetComponent<UI::Image>()->SetSprite(Sprite::Create(board, Rect(0, 0, 4, 4), Vector2(0.5f, 0.5f)));
    hidden->SetActive(false);
    auto offences = Check();
    EXPECT_TRUE(offences.empty()) << LayoutCheck::Describe(offences);
}

}  // namespace
}  // namespace engine::testing
