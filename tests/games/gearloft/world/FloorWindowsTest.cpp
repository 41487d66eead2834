/*
 * Drives the floor's windows inside the running game and checks what a player would see: toasts,
 * currency bar, dialogs, harbour overlay and loading bar. Most tests first call EnterFloor, then
 * open a window with Opened or pick up one that the game has already opened from UIModule. They
 * act through messages, direct calls or taps, step frames or seconds so that animations and
 * coroutines can move on, and then read the window's own fields. The two tests of plain helper
 * functions need no floor and skip EnterFloor.
 */
#include "engine/core/RectTransform.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "tests/support/UiTestHelpers.h"
#include "games/gearloft/economy/BoxControl.h"
#include "framework/ui/widgets/UILangText.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/lang/Lang.h"
#include "framework/kernel/core/UpdateManager.h"
#include "engine/ui/ContentSizeFitter.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/ui/LoadingUI.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/floor/FloorWindows.h"
#include "games/gearloft/ui/floor/TipControl.h"
#include "games/gearloft/ui/floor/TipPopups.h"
#include "games/gearloft/ui/floor/TipTextUI.h"
#include "games/gearloft/ui/floor/UtilityUI.h"
#include "games/gearloft/world/PortControl.h"
#include "games/gearloft/world/port/PortManager.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

using GameFrame::MsgDispatcher;

class FloorWindowsTest : public FloorTest {
protected:
    GameFrame::UIModule& Ui() { return *GameFrame::GameFrameEntry::GetModule<GameFrame::UIModule>(); }
    // Show can return before the view has been built, so this steps until viewObject is set and
    // callers can read widgets at once. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value: after a failed wait the window, possibly null, is still
    // returned.
    template <class W>
    std::shared_ptr<W> Opened(engine::BoxArray args = {}) {
        auto w = Ui().Show<W>(std::move(args));
        EXPECT_TRUE(StepUntil([&] { return w && w->viewObject; }));
        return w;
    }
};

TEST_F(FloorWindowsTest, FourthToastEvictsTheOldestAndNewestSitsLowest) {
    EnterFloor();
    auto& tips = TipControl::I();
    tips.ShowTip("one");
    // The toast window is looked up by polling, since it may not exist in the frame of the first
    // ShowTip. Waiting for a non-empty tipObjs also makes sure that "one" is in the list before
    // the next toasts are added.
    ASSERT_TRUE(StepUntil([&] {
        auto w = Ui().GetUI<UI::TipTextUI>();
        return w && !w->tipObjs.empty();
    }));
    auto window = Ui().GetUI<UI::TipTextUI>();
    tips.ShowTip("two");
    tips.ShowTip("three");
    StepFrames(1);
    ASSERT_EQ(window->tipObjs.size(), 3u);
    // This copies the handle, not the toast object, so it turns false once the object is
    // destroyed, even after the list has dropped it.
    auto oldest = window->tipObjs.front();
    tips.ShowTip("four");
    StepFrames(1);
    // The evicted toast is still listed one frame after the fourth arrives, so the count goes 3,
    // 4, 3 and not straight back to 3.
    ASSERT_EQ(window->tipObjs.size(), 4u);
    // The oldest goes within its 0.1 s removal; the others stay.
    StepSeconds(0.15f);
    EXPECT_FALSE(oldest);
    ASSERT_EQ(window->tipObjs.size(), 3u);
    auto text = [](const engine::Ref<engine::GameObject>& o) { return o->GetComponentInChildren<engine::UI::Text>(true)->text(); };
    EXPECT_EQ(text(window->tipObjs.front()), "two");
    EXPECT_EQ(text(window->tipObjs.back()), "four");
    StepSeconds(0.5f);
    const float lowest = window->tipObjs.back()->transform()->localPosition().y;
    // The newest toast is part of the loop and is compared with itself, hence GE and not GT.
    for (const auto& obj : window->tipObjs) EXPECT_GE(obj->transform()->localPosition().y, lowest);
    // A lone toast is gone after its in, stay and out times.
    StepSeconds(TipControl::animaInTime() + TipControl::stayTime() + 0.3f);
    EXPECT_TRUE(window->tipObjs.empty());
}

TEST_F(FloorWindowsTest, CurrencyBarShowsTheFiguresAndFollowsGold) {
    EnterFloor();
    auto bar = Ui().GetUI<UI::MainSceneTopUI>();
    ASSERT_TRUE(bar && bar->textGold && bar->textDiamond);
    EXPECT_EQ(bar->UINode, GameFrame::EUINode::UIPopup);
    Player::PlayerControl::I().AddVirtualCurrency(VirtualCurrency::Gold, engine::BigInteger(250000), 0, true);
    StepFrames(40);
    // The label is compared with the player's current gold, not with 250000, so the gold held
    // before the test doesn't matter.
    EXPECT_EQ(bar->textGold->text(), GameFrame::BigNumExtension::BigToString(Player::PlayerControl::I().glods()));
    EXPECT_TRUE(log().Contains("PlayerControl.I.glods"));
    // Two pulses in a row never pass the peak scale.
    MsgDispatcher::SendMessage("FlyMoney");
    StepFrames(3);
    MsgDispatcher::SendMessage("FlyMoney");
    float peak = 0;
    for (int i = 0; i < 30; ++i) {
        StepFrames(1);
        // The highest scale can fall in any frame, so the maximum is gathered over 30 frames. A
        // second pulse that grew from the already enlarged icon, and not from its resting size,
        // could show up here as more than 1.4.
        peak = std::max(peak, bar->imgGoldIcon->transform()->localScale().x);
    }
    EXPECT_LE(peak, 1.4f + 1e-4f);
    EXPECT_FLOAT_EQ(bar->imgDiamondIcon->transform()->localScale().x, 1.0f);
}

TEST_F(FloorWindowsTest, GoldInfoRowsConvertEachUnitToAThousandOfTheOneBelow) {
    EnterFloor();
    auto info = Opened<UI::GoldInfoUI::GoldInfoUI>();
    ASSERT_EQ(info->items.size(), ConfigMgr::Instance().bigNumber.size());
    ASSERT_GE(info->items.size(), 2u);
    ASSERT_TRUE(info->items[0]->textDes && info->items[1]->textDes);
    const auto& units = ConfigMgr::Instance().bigNumber;
    // Rows follow the iteration order of the unit table. If its first two units were named K and
    // M, the rows would read "1K=1000" and "1M=1000K": the first has no unit below it, so its
    // right side is a bare number.
    auto it = units.begin();
    EXPECT_EQ(info->items[0]->textDes->text(), "1" + it->second + "=1000");
    ++it;
    EXPECT_EQ(info->items[1]->textDes->text(), "1" + it->second + "=1000" + units.begin()->second);
}

TEST_F(FloorWindowsTest, HelpPopupReplacesUnderscoresWithWideSpaces) {
    EnterFloor();
    auto [title, des] = UI::DesUI::HelpText("HarborOpenUI");
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(des.find('_'), std::string::npos);
    // Without this line the check above would also pass on a text that never had an underscore to
    // replace.
    EXPECT_NE(des.find("\u3000"), std::string::npos);
    auto popup = Opened<UI::DesUI>(engine::BoxArray{engine::Box(std::string("HarborOpenUI"))});
    EXPECT_EQ(popup->DesText->text(), des);
}

TEST_F(FloorWindowsTest, TwoButtonTipCallsOnlyTheButtonPressedOnce) {
    EnterFloor();
    int ok = 0, back = 0;
    TipControl::I().ShowTip("sure?", [&] { ++ok; }, [&] { ++back; }, TipAnima::TipAnima_Alpha, TipAnima::TipAnima_Alpha);
    std::shared_ptr<UI::TipTwoClickUI> dialog;
    ASSERT_TRUE(StepUntil([&] {
        dialog = Ui().GetUI<UI::TipTwoClickUI>();
        return dialog && dialog->viewObject;
    }));
    // The first press has to use up both callbacks: the second OnOK and the OnBack after it must
    // reach neither, which leaves ok at 1 and back at 0. The shared pointer keeps the window
    // object alive for these later calls even if the first one closes it.
    dialog->OnOK();
    dialog->OnOK();
    dialog->OnBack();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(FloorWindowsTest, LevelUpToggleActsOnlyOnTheOneTurnedOn) {
    EnterFloor();
    auto window = Opened<UI::MainMenu::StallUpdateUI>();
    int switches = 0, last = 0;
    // The handler is kept in a variable so that the same one can be removed at the end. It refers
    // to locals of this test and must not stay registered after they are gone.
    MsgDispatcher::EventHandler count([&](const engine::BoxArray* args) {
        ++switches;
        (*args)[0].TryConvert(last);
    });
    MsgDispatcher::AddEventListener("Stall_BatSwitch", count);
    // The turned-off toggle reports after the one turned on: nothing changes.
    window->ToggleChange(true, window->levelUP2, window->texttoggleUp2, window->texttoggleUp2mask);
    // If this report were acted on, switches would be 2 and the saved level would fall back to
    // levelUP1.
    window->ToggleChange(false, window->levelUP1, window->texttoggleUp1, window->texttoggleUp1mask);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(last, window->levelUP2);
    EXPECT_EQ(GameFrame::UserDataPrefs::GetInt("update", 0), window->levelUP2);
    EXPECT_EQ(window->textStallUpValue->text(), "+" + std::to_string(window->levelUP2));
    MsgDispatcher::RemoveEventListener("Stall_BatSwitch", count);
}

TEST_F(FloorWindowsTest, HarbourTimeShowsTenths) {
    EXPECT_EQ(UI::UtilityUI::HarborTimeText(12.34f), "12.3");
    EXPECT_EQ(UI::UtilityUI::HarborTimeText(30.0f), "30.0");
    // This case tells cutting off from rounding: 0.05f is stored slightly above 0.05, so rounding
    // to one decimal would give "0.1". The first case gives "12.3" either way.
    EXPECT_EQ(UI::UtilityUI::HarborTimeText(0.05f), "0.0");
}

TEST_F(FloorWindowsTest, TheHarbourRunsEndTellsTheGuideWhetherOrNotAFrameSawItsLastHundredth) {
    EnterFloor();
    auto port = GameFrame::DataManagerPool::Instance().GetModel<PortManager>();
    ASSERT_TRUE(port);
    std::vector<std::string> events;
    GearloftHooks::SendGuideOverEvent = [&events](const std::string& name) { events.push_back(name); };
    // Time left: the overlay keeps counting and tells nobody.
    auto window = Opened<UI::UtilityUI>();
    // Setting the time by hand reaches both outcomes without playing a run. The return value says
    // whether the overlay should go on counting.
    port->SetTime(3.0f);
    EXPECT_TRUE(window->SetHarborTimeUpdate());
    EXPECT_TRUE(events.empty());
    // The buff ended with its time in the same frame: the run is over all the same.
    port->SetTime(0.0f);
    EXPECT_FALSE(window->SetHarborTimeUpdate());
    // Comparing the whole list also fails if the event is sent twice or if another one comes with
    // it.
    EXPECT_EQ(events, (std::vector<std::string>{"HarborOpenExit"}));
    EXPECT_FALSE(PortControl::I().IsInPort);
}

TEST_F(FloorWindowsTest, GoldInfoMagnitudeUsesTheLabelsOwnKeyAndTheCellClickIsBound) {
    EnterFloor();
    auto info = Opened<UI::GoldInfoUI::GoldInfoUI>();
    ASSERT_GE(info->items.size(), 2u);
    // The first cell: the one a tap on the list's first row reaches.
    auto& cell = *info->items[0];
    ASSERT_TRUE(cell.textGoldValue);
    auto label = cell.textGoldValue->gameObject()->GetComponent<GameFrame::UILangText>();
    ASSERT_TRUE(label);
    auto lang = GameFrame::GameFrameEntry::GetModule<GameFrame::LangModule>();
    // The expected text is built from the key that the label itself carries, so the test holds
    // whichever key or language is in use.
    EXPECT_EQ(cell.textGoldValue->text(), lang->GetFormat(label->Key(), cell.number));
    // Another key on the label gives its own format.
    label->SetKey("GL.AutoTypeDraw.CollectInfo");
    cell.Refresh();
    EXPECT_EQ(cell.textGoldValue->text(), lang->GetFormat("GL.AutoTypeDraw.CollectInfo", cell.number));
    int clicked = 0;
    cell.onClick = [&](UI::GoldInfoUI::GoldInfoItem& item) {
        EXPECT_EQ(&item, &cell);
        ++clicked;
    };
    // The button sits two levels above the label. Invoking its onClick directly tests the binding
    // alone, without any raycast.
    auto go = cell.textGoldValue->transform()->parent()->parent()->gameObject();
    auto button = go->GetComponent<engine::UI::Button>();
    ASSERT_TRUE(button);
    button->onClick.Invoke();
    EXPECT_EQ(clicked, 1);
}

TEST_F(FloorWindowsTest, ItemPopupMeasuresItsTextAgainAfterTheFirstFrames) {
    EnterFloor();
    auto row = ConfigMgr::Instance().dicItems.begin()->second;
    ASSERT_TRUE(row);
    auto popup = Opened<UI::ItemDesUI>(engine::BoxArray{engine::Box(row)});
    ASSERT_TRUE(popup->DesText);
    auto fitter = popup->DesText->gameObject()->GetOrAddComponent<engine::UI::ContentSizeFitter>();
    auto update = GameFrame::UpdateManager::Instance();
    ASSERT_TRUE(update);
    // Opened steps a number of frames that the test doesn't know, so it starts a pass of its own
    // to have an exact frame count: the fitter is off after the first frame and on again after the
    // second, which makes it measure the text anew.
    update->StartCoroutine(UI::ItemDesUI::RefreshLayout(popup));
    StepFrames(1);
    EXPECT_FALSE(fitter->enabled());
    StepFrames(1);
    EXPECT_TRUE(fitter->enabled());
}

TEST_F(FloorWindowsTest, ReflectedCopyIsAFreshObjectOfTheRunTimeTypeWithTheFieldsCopied) {
    auto text = TipControl::DeepCopyByReflection(std::string("abc"));
    EXPECT_EQ(text, "abc");
    EXPECT_EQ(TipControl::DeepCopyByReflection(42), 42);
    auto record = std::make_shared<Box::BoxData>();
    record->buyTimes = 7;
    record->silverCD = 12.5f;
    record->isFirstTenUse = false;
    auto copy = TipControl::DeepCopyByReflection(record);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), record.get());
    EXPECT_EQ(copy->buyTimes, 7);
    EXPECT_FLOAT_EQ(copy->silverCD, 12.5f);
    EXPECT_FALSE(copy->isFirstTenUse);
    // A null pointer has no object to copy and must come back as null.
    EXPECT_EQ(TipControl::DeepCopyByReflection(std::shared_ptr<Box::BoxData>()), nullptr);
}

TEST_F(FloorWindowsTest, HarbourGuideTypesTheTextOfItsLabelsKey) {
    EnterFloor();
    auto port = PortControl::I().portMgr;
    ASSERT_TRUE(port);
    port->data.openPortCount = 0;
    auto window = Opened<UI::UtilityUI>();
    ASSERT_TRUE(window->txtDialog);
    auto label = window->txtDialog->gameObject()->GetComponent<GameFrame::UILangText>();
    ASSERT_TRUE(label);
    const std::string full = GameFrame::Lang(label->Key()).Value();
    // The text must be long enough for a part of it to be visible after one second.
    ASSERT_GT(full.size(), 4u);
    // The run's first touch starts the guide dialog.
    window->ShowPort();
    StepFrames(5);
    engine::testing::ui::TapAt({360, 640});
    StepSeconds(1.0f);
    // Part way: a beginning of the text, not all of it.
    const std::string part = window->txtDialog->text();
    EXPECT_LT(part.size(), full.size());
    // Compares only the first part.size() bytes of the full text, so the typed part must be its
    // exact beginning.
    EXPECT_EQ(full.compare(0, part.size(), part), 0);
    StepSeconds(2.5f);
    EXPECT_EQ(window->txtDialog->text(), full);
    EXPECT_EQ(window->touchCount, 1);
}

TEST_F(FloorWindowsTest, LoadingWindowGoesShortlyAfterItsLastValueEvenALowerOne) {
    EnterFloor();
    EXPECT_TRUE(log().Contains("------------------------加载loadingUI----------------------------"));
    auto loading = Opened<UI::LoadingUI>();
    ASSERT_TRUE(loading->progress && loading->imgLogo && loading->imgLogo_ver);
    EXPECT_TRUE(loading->imgLogo->gameObject()->activeSelf());
    EXPECT_FALSE(loading->imgLogo_ver->gameObject()->activeSelf());
    // Without a value it stays, however long.
    StepSeconds(25.0f);
    ASSERT_TRUE(Ui().GetUI("LoadingUI"));
    MsgDispatcher::SendMessage("Logic_LoadingProgress", engine::BoxArray{engine::Box(0.8f)});
    StepSeconds(0.2f);
    // The bar has to be above 0.2 here, or the 0.1 sent next would not be a step down.
    ASSERT_GT(loading->Progress(), 0.2f);
    MsgDispatcher::SendMessage("Logic_LoadingProgress", engine::BoxArray{engine::Box(0.1f)});
    // A lower value sets the bar at once.
    EXPECT_FLOAT_EQ(loading->Progress(), 0.1f);
    StepSeconds(0.2f);
    EXPECT_TRUE(Ui().GetUI("LoadingUI"));
    // Clearing the log proves that "OpenTime" is written in the last 0.3 seconds, when the window
    // goes. It is still open 0.2 seconds after the last value and gone by 0.5.
    log().Clear();
    StepSeconds(0.3f);
    EXPECT_FALSE(Ui().GetUI("LoadingUI"));
    EXPECT_TRUE(log().Contains("OpenTime"));
}

}  // namespace
}  // namespace Proj_Gearloft::testing
