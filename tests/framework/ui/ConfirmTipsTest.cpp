/*
 * Exercises the confirm dialog and the loading mask against small prefabs written as JSON for each
 * test. Start writes the files and brings the UI up, the tests then call the static show and close
 * functions, and Tips gives access to the one instance for inspection. Buttons are addressed by
 * their index in its list, normally 0 for yes, 1 for no and 2 for reconnect, and are clicked by
 * invoking onClick, without input or raycasts.
 */
#include "framework/ui/ConfirmTips.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/UiTest.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;

// The text sits on a child node, which is why Label searches the children. The name goes into the
// JSON unescaped, so it must hold no quotes or backslashes.
std::string Button(const char* name) {
    return std::string(R"({"name":")") + name + R"(","components":[{"type":"Image"},{"type":"Button"}],)" +
           R"("children":[{"name":"label","components":[{"type":"Text"}]}]})";
}

class ConfirmTipsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ConfirmTips::ResetForTests();
        // The text sources are static, so each test sets them anew, after the reset. A framework
        // key becomes "fw" plus its enum number and a game key "lang:" plus the key, so a label
        // shows both its source and its key.
        ConfirmTips::frameworkText = [](GameFrameWorkLangKey key) { return "fw" + std::to_string(static_cast<int>(key)); };
        ConfirmTips::langText = [](const std::string& key) { return "lang:" + key; };
    }
    void TearDown() override {
        ConfirmTips::ResetForTests();
        UiTest::TearDown();
    }
    // Without withFalse, btnFalse is left out of both the children and the outlets. Each optional
    // piece carries its own trailing comma, so the JSON stays valid either way.
    void WriteDialog(bool withFalse = true) {
        std::string buttons = Button("btnTrue") + "," + (withFalse ? Button("btnFalse") + "," : "") + Button("btnReconnect");
        std::string outlets = R"({"name":"btnTrue","object":"btnTrue"},)" +
                              std::string(withFalse ? R"({"name":"btnFalse","object":"btnFalse"},)" : "") +
                              R"({"name":"btnReconnect","object":"btnReconnect"},{"name":"content","object":"content"})";
        Write("Resources/UI/ConfirmUI.prefab",
              R"({"name":"ConfirmUI","active":true,"children":[{"name":"content","components":[{"type":"Text"}]},)" +
                  buttons + R"(],"outlets":[)" + outlets + "]}");
        Write("Resources/UI/LoadingUI.prefab", R"({"name":"LoadingUI","components":[{"type":"Image"}]})");
    }
    // The prefab files are written before the UI starts. A test that wants one missing calls the
    // steps itself.
    void Start(bool withFalse = true) {
        WriteUIRoot();
        WriteDialog(withFalse);
        StartUI();
    }
    // Instance() is null until something has been shown, so use this only after a show call.
    ConfirmTips& Tips() { return *ConfirmTips::Instance(); }
    // Reads each button's own active flag, so the result does not depend on whether the dialog
    // around it is hidden.
    std::vector<std::string> Visible() {
        std::vector<std::string> shown;
        for (const auto& b : Tips().buttons) {
            if (b->gameObject()->activeSelf()) shown.push_back(b->gameObject()->name());
        }
        return shown;
    }
    // The true argument includes inactive objects, so the label of a hidden button can be read as
    // well.
    std::string Label(size_t i) { return Tips().buttons[i]->gameObject()->GetComponentInChildren<engine::UI::Text>(true)->text(); }
    // Runs the listeners directly, so it works on hidden buttons and on a closed dialog; several
    // tests below rely on that.
    void Click(size_t i) { Tips().buttons[i]->onClick.Invoke(); }
};

TEST_F(ConfirmTipsTest, DialogIsMadeOnceUnderTheAlertLayerWithItsThreeButtons) {
    Start();
    ConfirmTips::ShowConfirm("first", [] {}, [] {});
    auto dialog = Tips().confirmObject;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->transform()->parent()->gameObject()->name(), "UIAlert");
    EXPECT_EQ(dialog->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_TRUE(dialog->activeSelf());
    ASSERT_EQ(Tips().buttons.size(), 3u);
    EXPECT_EQ(Tips().contentText->text(), "first");
    ConfirmTips::ShowConfirm("second", [] {}, [] {});
    // The second call reuses the same object and changes its text.
    EXPECT_EQ(Tips().confirmObject, dialog);
    EXPECT_EQ(Tips().contentText->text(), "second");
}

TEST_F(ConfirmTipsTest, EachFormShowsItsButtonsWithTheirLabels) {
    Start();
    // The form with one key and one action shows the reconnect button alone, at index 2.
    ConfirmTips::ShowConfirm("retry?", GameFrameWorkLangKey::TimeOutTipes, [] {});
    EXPECT_EQ(Visible(), std::vector<std::string>{"btnReconnect"});
    EXPECT_EQ(Label(2), "fw8");
    // With no keys given, the two-choice form takes its default labels, framework keys 4 and 5.
    ConfirmTips::ShowConfirm("sure?", [] {}, [] {});
    EXPECT_EQ(Visible(), (std::vector<std::string>{"btnTrue", "btnFalse"}));
    EXPECT_EQ(Label(0), "fw4");
    EXPECT_EQ(Label(1), "fw5");
    ConfirmTips::ShowConfirm("buy?", [] {}, GameFrameWorkLangKey::IapBuySuc, GameFrameWorkLangKey::BuyFailed, [] {});
    EXPECT_EQ(Label(0), "fw7");
    EXPECT_EQ(Label(1), "fw2");
    // The std::string arguments select the overload for game texts, which go through langText
    // instead of frameworkText.
    ConfirmTips::ShowConfirm("game?", [] {}, std::string("Game.Yes"), std::string("Game.No"), [] {});
    EXPECT_EQ(Label(0), "lang:Game.Yes");
    ConfirmTips::ShowConfirm("game!", std::string("Game.Retry"), [] {});
    EXPECT_EQ(Visible(), std::vector<std::string>{"btnReconnect"});
    EXPECT_EQ(Label(2), "lang:Game.Retry");
}

TEST_F(ConfirmTipsTest, ClicksRunTheirActionThenHideTheDialogAndKeepTheActions) {
    Start();
    std::vector<std::string> calls;
    ConfirmTips::ShowConfirm("q", [&] { calls.push_back("yes"); }, [&] { calls.push_back("no"); });
    Click(0);
    EXPECT_FALSE(Tips().confirmObject->activeSelf());
    // The first click has already hidden the dialog, yet "no" still runs: hiding does not clear
    // the actions.
    Click(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no"}));
    ConfirmTips::ShowConfirm("r", GameFrameWorkLangKey::TimeOutTipes, [&] { calls.push_back("reconnect"); });
    Click(2);
    EXPECT_EQ(calls.back(), "reconnect");
}

TEST_F(ConfirmTipsTest, ActionThatShowsTheDialogAgainSeesItHiddenRightAfter) {
    Start();
    int second = 0;
    ConfirmTips::ShowConfirm("first", [&] { ConfirmTips::ShowConfirm("second", [&] { ++second; }, {}); }, {});
    // The click runs the action first and hides afterwards. The nested show therefore loses its
    // visibility but keeps its text and action, and the next click raises second to 1.
    Click(0);
    EXPECT_FALSE(Tips().confirmObject->activeSelf());
    EXPECT_EQ(Tips().contentText->text(), "second");
    Click(0);
    EXPECT_EQ(second, 1);
}

TEST_F(ConfirmTipsTest, ASecondShowReplacesTheActionsOfTheFirst) {
    Start();
    std::vector<int> calls;
    ConfirmTips::ShowConfirm("a", [&] { calls.push_back(1); }, {});
    ConfirmTips::ShowConfirm("b", [&] { calls.push_back(2); }, {});
    Click(0);
    // Actions are replaced, not added; a list that grew would give {1, 2}.
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(ConfirmTipsTest, CloseConfirmDropsTheChoiceActionsOnly) {
    Start();
    int yes = 0, reconnect = 0;
    // This action is set by an earlier form and has to survive both the two-choice show and
    // CloseConfirm, which drops only the yes and no actions.
    ConfirmTips::ShowConfirm("r", GameFrameWorkLangKey::TimeOutTipes, [&] { ++reconnect; });
    ConfirmTips::ShowConfirm("q", [&] { ++yes; }, {});
    ConfirmTips::CloseConfirm();
    EXPECT_FALSE(Tips().confirmObject->activeSelf());
    // A click on a choice whose action was dropped does nothing.
    Click(0);
    Click(2);
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(reconnect, 1);
}

TEST_F(ConfirmTipsTest, WithoutTextSourcesLabelsAreTheirKeys) {
    Start();
    ConfirmTips::frameworkText = nullptr;
    ConfirmTips::langText = nullptr;
    ConfirmTips::ShowConfirm("q", [] {}, [] {});
    // With no framework source the label is the name of the key's enum value, where the stub would
    // have given "fw4".
    EXPECT_EQ(Label(0), "True");
    ConfirmTips::ShowConfirm("q", std::string("Game.Retry"), [] {});
    EXPECT_EQ(Label(2), "Game.Retry");
}

TEST_F(ConfirmTipsTest, ClosingBeforeAnyShowCreatesNothing) {
    Start();
    // Both close calls must work with no instance, and must not create one as a side effect.
    ConfirmTips::CloseConfirm();
    ConfirmTips::CloseLoadingUI();
    EXPECT_EQ(ConfirmTips::Instance(), nullptr);
}

TEST_F(ConfirmTipsTest, LoadingMaskCoversTheTipLayerAndToggles) {
    Start();
    ConfirmTips::ShowLoadingUI();
    auto mask = Tips().loadingObject;
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(mask->transform()->parent()->gameObject()->name(), "UITip");
    // Anchors at opposite corners stretch the mask with its layer, and a zero offsetMin puts its
    // lower left corner on the layer's.
    auto rect = mask->transform().As<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
    ConfirmTips::CloseLoadingUI();
    EXPECT_FALSE(mask->activeSelf());
    ConfirmTips::ShowLoadingUI();
    EXPECT_EQ(Tips().loadingObject, mask);
    EXPECT_TRUE(mask->activeSelf());
}

TEST_F(ConfirmTipsTest, MissingButtonIsLoggedAndLaterButtonsMoveUp) {
    Start(false);
    ConfirmTips::ShowConfirm("q", [] {}, [] {});
    EXPECT_TRUE(log().Contains(LogLevel::Error, "未完成订单界面的取消按钮未找到"));
    ASSERT_EQ(Tips().buttons.size(), 2u);
    // Without btnFalse the list closes up: btnReconnect moves from index 2 to index 1, and the
    // two-choice form shows it beside btnTrue.
    EXPECT_EQ(Visible(), (std::vector<std::string>{"btnTrue", "btnReconnect"}));
}

TEST_F(ConfirmTipsTest, DialogDestroyedWithTheUIRootIsMadeAgainWithItsOwnButtons) {
    Start();
    ConfirmTips::ShowConfirm("q", [] {}, [] {});
    ConfirmTips::ShowLoadingUI();
    // Takes the UI down with the dialog in it while ConfirmTips itself is not reset. The modules
    // are then fetched anew and initialised again, with the UI last, before anything is shown.
    ui()->Shutdown();
    GameFrameEntry::ResetForTests();
    canvas_ = CreateUICanvas();
    ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<VersionMondule>()));
    ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<AssetbundleModule>()));
    ASSERT_TRUE(InitModule(GameFrameEntry::GetModule<ResourcesModule>()));
    ASSERT_TRUE(InitModule(ui()));
    ConfirmTips::ShowConfirm("again", GameFrameWorkLangKey::TimeOutTipes, [] {});
    // Three and not six: the buttons of the destroyed dialog must not stay in the list.
    ASSERT_EQ(Tips().buttons.size(), 3u);
    EXPECT_EQ(Visible(), std::vector<std::string>{"btnReconnect"});
    ConfirmTips::ShowLoadingUI();
    EXPECT_TRUE(Tips().loadingObject);
}

TEST_F(ConfirmTipsTest, MissingPackagedDialogIsLoggedAndShowsNothing) {
    WriteUIRoot();
    StartUI();
    ConfirmTips::ShowConfirm("q", [] {}, [] {});
    ConfirmTips::ShowLoadingUI();
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UI/ConfirmUI"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UI/LoadingUI"));
    // The instance exists even though its prefab could not be loaded, so Tips() may be used here.
    EXPECT_FALSE(Tips().confirmObject);
}

}  // namespace
}  // namespace GameFrame::testing
