// The leaderboard window in the running game: the player's own cell among the simulated players,
// the three tabs reusing one set of cells and scrolling back to the top, the place line below the
// hundredth place, and the help topic of each tab.
#include "engine/core/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/rank/RankListControl.h"
#include "games/gearloft/ui/activity/RankUI.h"
#include "games/gearloft/ui/floor/TipPopups.h"
#include "tests/games/gearloft/ui_main/UiMainTest.h"

namespace Proj_Gearloft::testing {
namespace {

using engine::BigInteger;
using UI::MainMenu::RankItem;
using UI::MainMenu::RankUI;

class RankWindowTest : public UiMainTest {
protected:
    static std::string Lang(const std::string& key) { return GameFrameEntry::GetModule<LangModule>()->Get(key); }
    static std::string Place(const std::string& rank) {
        return GameFrameEntry::GetModule<LangModule>()->GetFormat("GL.RankUI.MyRankTxt", rank);
    }
    static engine::Ref<engine::UI::Text> TextOf(const std::shared_ptr<RankItem>& cell, const char* child) {
        auto found = cell->viewObject->transform()->Find(child);
        return found ? found->gameObject()->GetComponent<engine::UI::Text>() : nullptr;
    }
    static std::string Sprite(const std::shared_ptr<RankItem>& cell) {
        auto found = cell->viewObject->transform()->Find("icon");
        return SpriteName(found ? found->gameObject() : nullptr);
    }
    static bool Highlighted(const std::shared_ptr<RankItem>& cell) {
        auto found = cell->viewObject->transform()->Find("isPlayerImg");
        return found && found->gameObject()->activeSelf();
    }
    static engine::Ref<engine::UI::Toggle> Tab(const std::shared_ptr<RankUI>& window, const char* name) {
        return window->Get<engine::UI::Toggle>(name);
    }
    static engine::Ref<engine::RectTransform> Content(const std::shared_ptr<RankUI>& window) {
        auto layout = window->Get("layout");
        return layout ? layout->GetComponent<engine::RectTransform>() : nullptr;
    }
    // Every cell shows its entry: the player's own cell highlighted under the player's name, the
    // simulated players in list order around it, places from 4 on as numbers.
    void ExpectCells(const std::shared_ptr<RankUI>& window, int playerIndex) {
        auto& rank = RankListControl::I();
        for (const auto& [i, cell] : window->rankItemDic) {
            EXPECT_EQ(cell->playerIndex, playerIndex);
            EXPECT_EQ(Highlighted(cell), i == playerIndex) << i;
            const std::string name = i == playerIndex ? Lang("GL.RankUI.IsPlayer") : rank.GetName(i < playerIndex ? i : i - 1);
            EXPECT_EQ(TextOf(cell, "name")->text(), name) << i;
            if (i >= 3) {
                EXPECT_EQ(TextOf(cell, "rankTxt")->text(), std::to_string(i + 1)) << i;
            }
        }
    }
};

TEST_F(RankWindowTest, ThePlayerAtTheTopWearsTheFirstMedalAndTheCellsFollowTheSimulatedPlayers) {
    EnterGearloft();
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, BigInteger::Parse("1000000000000000000000"), 0, false);
    auto window = OpenWindow<RankUI>();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->page, 1);
    ASSERT_EQ(window->rankItemDic.size(), 100u);
    EXPECT_EQ(Lines("--label[Day0_Rank_People]"), 1);
    // The player's gold beats every simulated player.
    ExpectCells(window, 0);
    EXPECT_EQ(Sprite(window->rankItemDic[0]), "0");
    EXPECT_EQ(Sprite(window->rankItemDic[1]), "1");
    EXPECT_EQ(Sprite(window->rankItemDic[2]), "2");
    EXPECT_EQ(Sprite(window->rankItemDic[57]), "3");
    EXPECT_EQ(window->Get<engine::UI::Text>("myRankTxt")->text(), Place("1"));
    const auto gold = RankListControl::I().GetGoldRank(0);
    EXPECT_EQ(TextOf(window->rankItemDic[5], "value")->text(), GameFrame::BigNumExtension::BigToString(gold[5]));
}

TEST_F(RankWindowTest, TabsReuseTheCellsScrollToTheTopAndNameTheirHelpTopic) {
    EnterGearloft();
    auto window = OpenWindow<RankUI>();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->rankItemDic.size(), 100u);
    std::vector<RankItem*> cells;
    for (const auto& [i, cell] : window->rankItemDic) cells.push_back(cell.get());
    auto content = Content(window);
    ASSERT_TRUE(content);
    StepSeconds(0.4f);  // past the slide-in
    content->SetAnchoredPosition(engine::Vector2(content->anchoredPosition().x, 800.0f));

    // The car tab: the same cells, car counts as plain numbers, back at the top.
    Tab(window, "ToggleCarNumber")->SetIsOn(true);
    EXPECT_EQ(window->page, 3);
    EXPECT_LT(content->anchoredPosition().y, 1.0f);
    StepSeconds(0.4f);  // the list slides in again from below the top
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
    ASSERT_EQ(window->rankItemDic.size(), 100u);
    size_t k = 0;
    for (const auto& [i, cell] : window->rankItemDic) EXPECT_EQ(cell.get(), cells[k++]);
    const auto cars = RankListControl::I().GetCarRank(0);
    const int32_t mine = CarTypeControl::I().unLockCarTypeNumber();
    const int player = static_cast<int>(std::find(cars.begin(), cars.end(), mine) - cars.begin());
    ExpectCells(window, player);
    for (int i : {0, 42, 99}) {
        const int32_t n = cars[static_cast<size_t>(i)];
        EXPECT_EQ(TextOf(window->rankItemDic[i], "value")->text(),
                  n != 0 ? std::to_string(n) : GameFrame::BigNumExtension::BigToString(BigInteger(0)));
    }
    window->HelpBtn_Click();
    ASSERT_TRUE(StepUntil([&] { return Ui()->GetUI<UI::DesUI>() && Ui()->GetUI<UI::DesUI>()->viewObject; }));
    StepFrames(30);
    EXPECT_EQ(Ui()->GetUI<UI::DesUI>()->DesText->text(), UI::DesUI::HelpText("CarRank").second);

    // The stock tab turns to its own list.
    Tab(window, "ToggleStock")->SetIsOn(true);
    EXPECT_EQ(window->page, 2);
    const auto stock = RankListControl::I().GetStockRank(0);
    EXPECT_EQ(TextOf(window->rankItemDic[10], "value")->text(), GameFrame::BigNumExtension::BigToString(stock[10]));
}

TEST_F(RankWindowTest, APlaceBelowTheHundredthReadsFromTheMappingOfTheLastHundred) {
    EnterGearloft();
    auto window = OpenWindow<RankUI>();
    ASSERT_TRUE(window);
    auto& rank = RankListControl::I();
    rank.lastHundredRankMappingIndexList = {100, 150, 200};
    // Values from 1040 down in steps of 10; the player holds entry p.
    std::vector<BigInteger> list;
    for (int i = 0; i < 105; ++i) list.emplace_back(1040 - 10 * i);
    auto text = [&] { return window->Get<engine::UI::Text>("myRankTxt")->text(); };
    struct Case {
        int p;
        bool tieBelow;  // the entry below holds the player's value
        const char* rank;
    };
    for (const Case& c : {Case{57, false, "58"}, Case{100, false, "101"}, Case{100, true, "150"}, Case{101, false, "151"},
                          Case{102, false, "200+"}}) {
        auto values = list;
        if (c.tieBelow) values[static_cast<size_t>(c.p + 1)] = values[static_cast<size_t>(c.p)];
        window->InitMyRankBig(values, values[static_cast<size_t>(c.p)], c.p);
        EXPECT_EQ(text(), Place(c.rank)) << c.p;
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
