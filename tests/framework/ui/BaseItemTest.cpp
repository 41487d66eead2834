/*
 * Tests BaseItem cells and UIUtils::RefreshList, which matches a list of cells to a list of
 * records. The fixture builds a template with one outlet in memory; NewItem copies it under a
 * container and binds the copy, and Cells repeats that to fill a list. RewardItem notes whether
 * its view was active when refreshed, which shows the order of activation and callback. Labels
 * turns a list of cells into strings that the tests compare.
 */
#include "framework/ui/BaseItem.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/ViewOutlets.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIUtils.h"
#include "tests/support/EngineTest.h"

namespace UiTests::Cells {

// Shows one number; records what it saw when refreshed.
class RewardItem : public GameFrame::BaseItem {
public:
    void Show(int value) {
        // Read before anything else, so it holds the state the cell was in when the refresh
        // callback reached it.
        activeWhenRefreshed = viewObject->activeSelf();
        label->SetText(std::to_string(value));
    }
    engine::Ref<engine::UI::Text> label;
    bool activeWhenRefreshed = false;
    int awakes = 0;

    REFLECT(RewardItem, "UiTests.Cells.RewardItem", void)

protected:
    // The name must match an outlet row of the template, or label stays unbound and Show has
    // nothing to write to.
    void InitializeComponent() override { label = Get<engine::UI::Text>("label"); }
    void Awake() override { ++awakes; }
};
REFLECT_DEFINE(RewardItem)

}  // namespace UiTests::Cells

namespace GameFrame {
namespace {

using UiTests::Cells::RewardItem;
using Items = std::vector<std::shared_ptr<RewardItem>>;

class BaseItemTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CLog::ResetForTests();
        content = engine::GameObject::CreateUI("Content");
        tmpl = engine::GameObject::CreateUI("Cell");
        auto label = engine::GameObject::CreateUI("label", tmpl->transform());
        label->AddComponent<engine::UI::Text>();
        // This row ties the name "label" to the child object, and it is what the lookup in
        // InitializeComponent finds.
        tmpl->AddComponent<engine::UI::ViewOutlets>()->rows.push_back({"label", "Text", label});
        // Position and scale differ from the defaults, so a copy that lost its placement would be
        // noticed.
        tmpl->transform()->SetLocalPosition(engine::Vector3(5, 6, 0));
        tmpl->transform()->SetLocalScale(engine::Vector3(0.5f, 0.5f, 1));
    }
    std::shared_ptr<RewardItem> NewItem() {
        auto item = std::make_shared<RewardItem>();
        item->Instantiate(tmpl, content->transform());
        return item;
    }
    Items Cells(int n) {
        Items items;
        for (int i = 0; i < n; ++i) items.push_back(NewItem());
        return items;
    }
    static std::vector<std::string> Labels(const Items& items) {
        std::vector<std::string> labels;
        for (const auto& item : items) {
            // A hidden cell reads as "-", so one string shows both the text and the visibility of
            // a cell.
            labels.push_back(item->viewObject->activeSelf() ? item->label->text() : "-");
        }
        return labels;
    }
    std::function<void(RewardItem&, const int&)> refresh = [](RewardItem& item, const int& v) { item.Show(v); };

    engine::Ref<engine::GameObject> content, tmpl;
};

TEST_F(BaseItemTest, CopyKeepsTheTemplatePlacementUnderTheContainerAndIsBound) {
    auto item = NewItem();
    ASSERT_TRUE(item->viewObject);
    EXPECT_NE(item->viewObject, tmpl);
    EXPECT_EQ(item->viewNode->parent(), content->transform());
    EXPECT_EQ(item->viewNode->localPosition(), engine::Vector3(5, 6, 0));
    EXPECT_TRUE(item->label);
    // Each copy needs its own text component; if it were bound to the template's, every cell would
    // write to the same label.
    EXPECT_NE(item->label, tmpl->transform()->Find("label")->gameObject()->GetComponent<engine::UI::Text>());
    EXPECT_EQ(item->awakes, 1);
    // The path joins the last namespace segment and the class name, so UiTests.Cells.RewardItem
    // becomes Cells/RewardItem.
    EXPECT_EQ(item->UIPath(), "Cells/RewardItem");

    auto fromOutlets = std::make_shared<RewardItem>();
    fromOutlets->Instantiate(tmpl->GetComponent<engine::UI::ViewOutlets>(), content->transform());
    EXPECT_TRUE(fromOutlets->label);
}

TEST_F(BaseItemTest, RefreshListMatchesCellsToRecords) {
    struct Case {
        int cells;
        std::vector<int> data;
        std::vector<std::string> labels;
        std::vector<int> created;
    };
    // Spare cells are hidden and surplus records go to the create callback. With 2 cells and 4
    // records, the cells show 1 and 2, and 3 and 4 are passed on for creation.
    const Case cases[] = {
        {5, {1, 2, 3}, {"1", "2", "3", "-", "-"}, {}},
        {2, {1, 2, 3, 4}, {"1", "2"}, {3, 4}},
        {3, {}, {"-", "-", "-"}, {}},
        {0, {7}, {}, {7}},
    };
    for (const Case& c : cases) {
        // Packs both sizes into one number: 5 cells with 3 records trace as 53.
        SCOPED_TRACE(c.cells * 10 + static_cast<int>(c.data.size()));
        Items items = Cells(c.cells);
        std::vector<int> created;
        UIUtils::RefreshList<RewardItem, int>(items, c.data, refresh, [&](const int& v) { created.push_back(v); });
        EXPECT_EQ(Labels(items), c.labels);
        EXPECT_EQ(created, c.created);
    }
}

TEST_F(BaseItemTest, CellHiddenByAShorterListIsStillInactiveWhileItRefreshes) {
    Items items = Cells(2);
    UIUtils::RefreshList<RewardItem, int>(items, {1}, refresh, {});
    // The first call hid the second cell. This one runs the callback on it while it is still
    // inactive and only then switches it on.
    UIUtils::RefreshList<RewardItem, int>(items, {1, 2}, refresh, {});
    EXPECT_TRUE(items[0]->activeWhenRefreshed);
    EXPECT_FALSE(items[1]->activeWhenRefreshed);
    EXPECT_TRUE(items[1]->viewObject->activeSelf());
}

TEST_F(BaseItemTest, WithoutARefreshCallbackMatchingCellsAreOnlyActivated) {
    Items items = Cells(2);
    items[0]->viewObject->SetActive(false);
    UIUtils::RefreshList<RewardItem, int>(items, {1, 2, 3}, {}, {});
    // Empty strings rather than "-" mean both cells are active but were never written to. The
    // third record is dropped, as there is no create callback either.
    EXPECT_EQ(Labels(items), (std::vector<std::string>{"", ""}));
}

TEST_F(BaseItemTest, CreatedCellsAreReusedByTheNextRefresh) {
    Items items;
    // New cells join the same list that is passed to RefreshList, so the second call finds two
    // cells for its two records and creates none.
    auto create = [&](const int& v) {
        items.push_back(NewItem());
        items.back()->Show(v);
    };
    UIUtils::RefreshList<RewardItem, int>(items, {1, 2}, refresh, create);
    UIUtils::RefreshList<RewardItem, int>(items, {3, 4}, refresh, create);
    EXPECT_EQ(Labels(items), (std::vector<std::string>{"3", "4"}));
}

TEST_F(BaseItemTest, DisposeDestroysTheViewAtTheEndOfTheFrame) {
    auto item = NewItem();
    // A separate reference is needed because Dispose clears viewObject at once, while the view is
    // only checked after a frame has run.
    engine::Ref<engine::GameObject> view = item->viewObject;
    item->Dispose();
    EXPECT_FALSE(item->viewObject);
    EXPECT_TRUE(item->m_isDispose);
    StepFrames(1);
    EXPECT_FALSE(view);
    EXPECT_TRUE(tmpl);
}

TEST_F(BaseItemTest, MissingTemplateIsLoggedAndLeavesTheCellUnbound) {
    RewardItem item;
    item.Instantiate(engine::Ref<engine::GameObject>(), content->transform());
    EXPECT_FALSE(item.isInstance);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "BaseItem"));
}

}  // namespace
}  // namespace GameFrame
