/*
 * Covers how a UIObject takes over a scene object: filling its outlet table, running its hooks in
 * order, showing and hiding, finding children and letting go. The fixture builds a small root with
 * two outlet rows, and ProbeView binds to it while noting each hook it runs. Tests that vary the
 * root or its rows do so before Bind, because binding reads them at that moment. Hidden objects
 * stay active and shrink to scale zero, so visibility is checked by scale and activity together.
 */
#include "framework/ui/UIObject.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewOutlets.h"
#include "framework/kernel/log/CLog.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::LogLevel;

// Records its hooks, in order.
class ProbeView : public UIObject {
public:
    // Passes on the result of BindView, which is false when the outlet table can't be built.
    bool Bind(const engine::Ref<engine::GameObject>& root) { return BindView(root); }
    void Show(const std::vector<engine::Ref<engine::GameObject>>& objects) { ShowObject(objects); }
    void HideAll() { HideAllObject(); }
    std::vector<std::string> calls;

protected:
    void InitializeComponent() override { calls.push_back("InitializeComponent"); }
    void VisibleBefore(bool visible) override { calls.push_back(visible ? "VisibleBefore(true)" : "VisibleBefore(false)"); }
    void InitializeSkin() override { calls.push_back("InitializeSkin"); }
    void Awake() override { calls.push_back("Awake"); }
    void Initialize() override { calls.push_back("Initialize"); }
};

class UIObjectTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log outlives a test, so errors left by one would upset the checks of the next.
        CLog::ResetForTests();
        root = engine::GameObject::CreateUI("Root");
        title = engine::GameObject::CreateUI("txtTitle", root->transform());
        title->AddComponent<engine::UI::Text>();
        icon = engine::GameObject::CreateUI("icon", root->transform());
        auto image = icon->AddComponent<engine::UI::Image>();
        outlets = root->AddComponent<engine::UI::ViewOutlets>();
        // A row holds the name used for lookup, a type name and the object itself.
        outlets->rows.push_back({"txtTitle", "Text", title});
        // A component, not a scene object: binds as none.
        outlets->rows.push_back({"iconImage", "Image", image});
        // Starts away from 1, so that a scale of 1 after binding proves that binding wrote it.
        root->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
    }
    void TearDown() override {
        CLog::ResetForTests();
        EngineTest::TearDown();
    }
    engine::Ref<engine::GameObject> root, title, icon;
    engine::Ref<engine::UI::ViewOutlets> outlets;
};

TEST_F(UIObjectTest, BindingFillsTheTableThenRunsTheHooksInTheirFixedOrder) {
    // Binding has to switch an inactive root on by itself.
    root->SetActive(false);
    ProbeView view;
    ASSERT_TRUE(view.Bind(root));
    // VisibleBefore comes first, even though nobody called SetVisible: binding applies the
    // visibility the object already holds.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"VisibleBefore(true)", "InitializeComponent", "Initialize",
                                                    "InitializeSkin", "Awake"}));
    EXPECT_TRUE(view.isInstance);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(view.viewObject, root);
    EXPECT_EQ(view.viewNode, root->transform());
    EXPECT_TRUE(view.viewRect);
    EXPECT_EQ(view.Get("txtTitle"), title);
    EXPECT_TRUE(view.Get<engine::UI::Text>("txtTitle"));
}

TEST_F(UIObjectTest, OutletThatIsNoSceneObjectGivesNoneWithoutALog) {
    ProbeView view;
    view.Bind(root);
    EXPECT_FALSE(view.Get("iconImage"));
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
}

TEST_F(UIObjectTest, UnknownOutletIsLoggedWithItsNameAndGivesNone) {
    ProbeView view;
    view.Bind(root);
    EXPECT_FALSE(view.Get<engine::UI::Text>("txtMissing"));
    // The lookup returns none and doesn't stop the caller, so the log entry is what tells which
    // outlet a view lacks.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "txtMissing"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "UIOutlet"));
}

TEST_F(UIObjectTest, HiddenBeforeBindingComesUpActiveAtScaleZero) {
    root->SetActive(false);
    ProbeView view;
    // With no view yet the wish is only remembered, and Bind applies it later. The call runs the
    // hook all the same, hence the clear on the next line.
    view.SetVisible(false);
    view.calls.clear();
    view.Bind(root);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(view.calls.front(), "VisibleBefore(false)");
    EXPECT_FALSE(view.IsVisible());
}

TEST_F(UIObjectTest, EverySetVisibleRunsTheHookEvenWhenUnchanged) {
    ProbeView view;
    view.Bind(root);
    view.calls.clear();
    // There is no check for a changed value, so a hook must cope with being called twice with the
    // same one.
    view.SetVisible(true);
    view.SetVisible(true);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"VisibleBefore(true)", "VisibleBefore(true)"}));
    view.SetVisible(false);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(root->transform()->localScale(), engine::Vector3(0, 0, 0));
}

TEST_F(UIObjectTest, RepeatedOutletNameStopsBindingBeforeTheHooks) {
    // The second row has the same name but another object. Binding gives up while filling the
    // table, so no hook sees a half-built view.
    outlets->rows.push_back({"txtTitle", "Text", icon});
    ProbeView view;
    EXPECT_FALSE(view.Bind(root));
    EXPECT_TRUE(log().Contains(LogLevel::Error, "txtTitle"));
    EXPECT_TRUE(view.calls.empty());
    EXPECT_FALSE(view.isInstance);
}

TEST_F(UIObjectTest, ChildLookupByPathLogsParentPathAndType) {
    ProbeView view;
    view.Bind(root);
    // Without a parent argument the path starts at the bound root; the second call passes the root
    // itself and finds the icon the same way.
    EXPECT_TRUE(view.GetComponen<engine::UI::Text>("txtTitle"));
    EXPECT_TRUE(view.GetComponen<engine::UI::Image>("icon", root));
    EXPECT_FALSE(log().Contains(LogLevel::Error, ""));
    EXPECT_FALSE(view.GetComponen<engine::UI::Text>("nope"));
    // The entry names the parent, the path and the short type name, here Root, nope and Text.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "父对象[Root],子路径[nope]下未找到[Text]类型的对象"));
}

TEST_F(UIObjectTest, HideAllAndShowObjectWorkByScale) {
    ProbeView view;
    view.Bind(root);
    view.HideAll();
    EXPECT_EQ(title->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(title->activeSelf());
    // Showing sets the scale to 1 and doesn't bring back an earlier one.
    view.Show({title});
    EXPECT_EQ(title->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(UIObjectTest, DisposeDropsTheReferencesButKeepsTheObject) {
    ProbeView view;
    view.Bind(root);
    view.Dispose();
    EXPECT_TRUE(view.m_isDispose);
    EXPECT_FALSE(view.viewObject);
    EXPECT_FALSE(view.viewNode);
    EXPECT_TRUE(view.objectList.empty());
    // The scene object outlives the dispose; destroying it is left to whoever owns it.
    EXPECT_TRUE(root);
}

}  // namespace
}  // namespace GameFrame
