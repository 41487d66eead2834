// The main screen's function bar in the running game: production rate and task text in their
// format and colour, the visibility flag, the audio toggles, the saved activity order, the task
// click, the flash schedule and the treasure button.
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/lang/LangModule.h"
#include "games/gearloft/ui/MainSceneFunUI.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "engine/ui/Image.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/ui/audio/VoiceType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/ui/main/HarborUI.h"
#include "games/gearloft/ui/main/InvestUI.h"
#include "games/gearloft/world/StallGroup.h"
#include "tests/games/gearloft/ui_main/UiMainTest.h"
#include "tests/support/UiTestHelpers.h"

namespace Proj_Gearloft::testing {
namespace {

namespace ui = engine::testing::ui;

class FunctionBarTest : public UiMainTest {
protected:
    std::string TaskText() { return Bar()->textTaskInfo ? Bar()->textTaskInfo->text() : std::string(); }
    std::string Sprite(const engine::Ref<engine::GameObject>& go) { return SpriteName(go); }
};

TEST_F(FunctionBarTest, OpensWithTheRateAndTheTaskTextInTheirFormatAndColour) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar && bar->viewObject && bar->textProductRate && bar->textTaskInfo);
    EXPECT_TRUE(IsOpen("MainSceneTopUI"));
    EXPECT_EQ(bar->textProductRate->text(), BigNumExtension::BigToString(StallGroup::I().efficient()));
    auto task = TaskSystemControl::I().ActiveTask();
    ASSERT_TRUE(task);
    ASSERT_TRUE(bar->btnTaskInfoFa->activeSelf());

    // Active task of a counted kind: red progress after the description.
    task->taskState = TaskState::Active;
    task->progress = 3;
    bar->Logic_TaskReshUI();
    EXPECT_EQ(TaskText(), task->Des + "<color=#FE422D>(3/" + std::to_string(task->TargetInt()) + ")</color>");
    EXPECT_TRUE(bar->taskIsNew);
    EXPECT_NE(bar->taskRunningSerId, -1);

    // Done: the green completion text, no progress, and the running glow goes.
    task->taskState = TaskState::Over;
    bar->Logic_TaskReshUI();
    EXPECT_EQ(TaskText(), task->Des + "<color=#32EC23>(" + GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>()->Get("GL.Public.Complete") + ")</color>");
    EXPECT_FALSE(bar->taskIsNew);
    EXPECT_EQ(bar->taskRunningSerId, -1);

    // A research task shows no progress; a stock task shows stock and target as big amounts.
    struct Case {
        int32_t kind;
        bool progress;
    };
    const int32_t old = task->config->eTask;
    for (const Case c : {Case{9, false}, Case{10, true}}) {
        task->config->eTask = c.kind;
        task->taskState = TaskState::Active;
        task->TargetBigNum = engine::BigInteger(123456);
        bar->Logic_TaskReshUI();
        if (!c.progress) {
            EXPECT_EQ(TaskText(), task->Des);
        } else {
            EXPECT_EQ(TaskText(), task->Des + "<color=#FE422D>(" + BigNumExtension::BigToString(Player::PlayerControl::I().stock()) +
                                      "/" + BigNumExtension::BigToString(task->TargetBigNum) + ")</color>");
        }
    }
    task->config->eTask = old;
}

TEST_F(FunctionBarTest, AnotherWindowOnTheLayerCoversTheScreenUntilItCloses) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(UI::MainSceneFunUI::MainScreenClear());
    OpenWindow<UI::HarborEarnUI>();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(UI::MainSceneFunUI::MainScreenClear());
    Ui()->Close<UI::HarborEarnUI>();
    ASSERT_TRUE(Closed("HarborEarnUI"));
    // "CloseUI" is sent once the close animation is over and the view is gone.
    EXPECT_TRUE(StepUntil([&] { return bar->isVisible(); }, 120));

    // The investment window never changes the flag.
    OpenWindow<UI::InvestUI>();
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(FunctionBarTest, AudioTogglesFlipOnlyFullVolumesAndAnnounceThem) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar && bar->btnAudioBGM && bar->btnAudioEffect);
    std::vector<std::pair<VoiceType, float>> volumes;
    MsgDispatcher::AddEventListener("GlobalVolumeChange", MsgDispatcher::EventHandler([&volumes](const engine::BoxArray* a) {
        if (a && a->size() == 2) volumes.emplace_back((*a)[0].Get<VoiceType>(), (*a)[1].Get<float>());
    }));
    // Unfold the drop-down first; its buttons are inside.
    ASSERT_TRUE(ui::ClickPath("objMainSceneMore/btnobjMainMore", bar->viewObject));
    StepFrames(30);
    ASSERT_TRUE(bar->objSetting->activeSelf());
    EXPECT_TRUE(bar->btnCloseSettingBtn->activeSelf());

    GlobalData::SetMusicGameVolume(0.5f);
    bar->btnAudioBGM_Click();  // between the thresholds: nothing at all
    EXPECT_TRUE(volumes.empty());
    EXPECT_EQ(GlobalData::MusicGameVolume(), 0.5f);

    GlobalData::SetMusicGameVolume(0.0f);
    GlobalData::SetSoundGameVolume(1.0f);
    ASSERT_TRUE(ui::ClickPath("objMainSceneMore/objSetting/btnAudioBGM", bar->viewObject));
    ASSERT_TRUE(ui::ClickPath("objMainSceneMore/objSetting/btnAudioEffect", bar->viewObject));
    StepFrames(2);
    const std::vector<std::pair<VoiceType, float>> expected{{VoiceType::Music, 1.0f}, {VoiceType::Sound, 0.0f}};
    EXPECT_EQ(volumes, expected);
    EXPECT_EQ(Sprite(bar->btnAudioBGM), "iconAudioBGM_Open");
    EXPECT_EQ(Sprite(bar->btnAudioEffect), "iconAudioEffect_Close");

    // Folding runs the tween to (1, 0, 1) and then hides the drop-down and the close area.
    bar->btnobjMainMore_Click();
    StepFrames(40);
    EXPECT_FALSE(bar->objSetting->activeSelf());
    EXPECT_FALSE(bar->btnCloseSettingBtn->activeSelf());
}

TEST_F(FunctionBarTest, ActivityOrderIsRestoredAndSavedInThePlayerRecord) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar && bar->rightArea);
    auto names = [&] {
        std::vector<std::string> out;
        auto area = bar->rightArea->transform();
        for (int i = 0; i < area->childCount(); ++i) out.push_back(area->GetChild(i)->gameObject()->name());
        return out;
    };
    EXPECT_EQ(Player::PlayerControl::I().GetActivityList(), names());

    // An older list naming a removed button restores the rest, then the current children are saved.
    Player::PlayerControl::I().SaveActivityList({"TreasureRoot", "btnGone", "btnSevenDay"});
    bar->SetActivitySort();
    bar->SaveActive();
    auto now = names();
    ASSERT_GE(now.size(), 2u);
    EXPECT_EQ(now[now.size() - 2], "TreasureRoot");
    EXPECT_EQ(now.back(), "btnSevenDay");
    EXPECT_EQ(Player::PlayerControl::I().GetActivityList(), now);

    // The treasure holder moves last when it is created, and "SaveActivity" stores that.
    bar->SetTreasureState(true, true);
    MsgDispatcher::SendMessage("SaveActivity");
    EXPECT_EQ(Player::PlayerControl::I().GetActivityList().back(), "TreasureRoot");
    EXPECT_TRUE(bar->TreasureRoot->activeSelf());
    bar->SetTreasureState(false, false);
    StepFrames(90);
    EXPECT_FALSE(bar->TreasureRoot->activeSelf());
}

TEST_F(FunctionBarTest, TwoTaskClicksWithinTheIntervalClaimOnce) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar && bar->btnTaskInfo);
    // The task bar answers once its module is open.
    Module::ModuleOpenControl::I().GetModuleData(Module::ModuleOpenConst::Task)->state = Module::ModuleState::Open;
    auto first = TaskSystemControl::I().ActiveTask();
    ASSERT_TRUE(first);
    first->taskState = TaskState::Over;
    bar->Logic_TaskReshUI();
    const int firstId = first->id;
    const int line = static_cast<int>(log().lines().size()) - 1;

    ASSERT_TRUE(ui::ClickPath("btnTaskInfoFa/btnTaskInfo", bar->viewObject));
    auto second = TaskSystemControl::I().ActiveTask();
    ASSERT_TRUE(second);
    ASSERT_NE(second->id, firstId);
    // Even a next task that is already done is not claimed by a second tap inside 0.8 s.
    second->taskState = TaskState::Over;
    ASSERT_TRUE(ui::ClickPath("btnTaskInfoFa/btnTaskInfo", bar->viewObject));
    EXPECT_EQ(TaskSystemControl::I().ActiveTask(), second);
    EXPECT_FALSE(bar->canClickTask);
    EXPECT_EQ(first->taskState, TaskState::Close);
    (void)line;

    // After the interval, and with the first task's reward popup closed (it covers the bar),
    // the next claim goes through.
    StepFrames(60);
    EXPECT_TRUE(bar->canClickTask);
    if (auto popup = Ui()->GetUI("PubRewardPopUI")) popup->CloseSelf();
    ASSERT_TRUE(Closed("PubRewardPopUI"));
    StepSeconds(1.0f);
    ASSERT_TRUE(ui::ClickPath("btnTaskInfoFa/btnTaskInfo", bar->viewObject));
    EXPECT_EQ(second->taskState, TaskState::Close);
    EXPECT_NE(TaskSystemControl::I().ActiveTask(), second);
}

TEST_F(FunctionBarTest, FinishedTaskFlashesAtTheFifthTickThenEveryTenFromTheSeventeenth) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar);
    auto task = TaskSystemControl::I().ActiveTask();
    ASSERT_TRUE(task);
    task->taskState = TaskState::Over;
    bar->Logic_TaskReshUI();
    bar->getTaskShowTime = 0;
    bar->getTaskInterval = 0;
    std::vector<int> flashes;
    bool was = false;
    for (int tick = 1; tick <= 28; ++tick) {
        // One tick a second.
        StepUntil([&] { return bar->getTaskShowTime >= tick; }, 120);
        StepFrames(1);
        if (bar->isSetTaskFlash && !was) flashes.push_back(bar->getTaskShowTime);
        was = bar->isSetTaskFlash;
    }
    ASSERT_GE(flashes.size(), 3u);
    EXPECT_EQ(flashes[0], 5);
    EXPECT_EQ(flashes[1], 17);
    EXPECT_EQ(flashes[2], 27);
}

// In design mode the gift button shows the fifth part of the current gift bag's icon.
TEST_F(FunctionBarTest, DesignModeGiftButtonShowsTheFifthIconPartOfTheCurrentBag) {
    GameFrame::PLXSDKManager::nativeSwitchQuery = [](GameFrame::SDKOpenFunction f) {
        return f == GameFrame::SDKOpenFunction::DesignMode || f == GameFrame::SDKOpenFunction::isSupportIap;
    };
    GameFrame::PLXSDKManager::Instance()->SetSDKFunctionState(GameFrame::SDKOpenFunction::DesignMode, true);
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar && bar->btnGift);
    auto row = Player::PlayerControl::I().GetGiftBagItemConfig(-1);
    ASSERT_TRUE(row);
    const std::string icon = row->icon;
    size_t at = 0;
    for (int part = 0; part < 4; ++part) at = icon.find(';', at) + 1;
    ASSERT_NE(at, 0u) << icon;
    bar->Buy_GiftBuyComplete(nullptr);
    auto image = bar->btnGift->GetComponent<engine::UI::Image>();
    ASSERT_TRUE(image && image->sprite());
    EXPECT_EQ(image->sprite()->name(), icon.substr(at, icon.find(';', at) - at));
}

// Each gift button carries the price-tag badge drawn for it, not a plain white square.
TEST_F(FunctionBarTest, GiftButtonsCarryTheirBadgePicture) {
    EnterGearloft();
    auto bar = Bar();
    ASSERT_TRUE(bar);
    for (const auto& badge : {bar->giftSupportIap, bar->giftSupportIap2, bar->giftSupportIap3}) {
        ASSERT_TRUE(badge);
        SCOPED_TRACE(badge->name());
        auto image = badge->GetComponent<engine::UI::Image>();
        ASSERT_TRUE(image && image->sprite());
        EXPECT_EQ(image->sprite()->name(), "badge_gift_iap");
    }
}

}  // namespace
}  // namespace Proj_Gearloft::testing
