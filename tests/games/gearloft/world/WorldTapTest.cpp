// Every click target of the factory floor, tapped where the camera shows it, answers the player:
// the map's entries open their windows (or say why not), the car-show building its window and a
// stall its panel's next step.
#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputInjector.h"
#include "engine/physics/Collider.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/ModelClick.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/module/ModuleOpenControl.h"
#include "games/gearloft/world/map/MapControl.h"
#include "games/gearloft/world/port/PortControl.h"
#include "games/gearloft/economy/BuffControl.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/ui/widgets/UILangText.h"
#include "games/gearloft/world/stall/Stall.h"
#include "tests/support/UiTestHelpers.h"
#include "tests/games/gearloft/world/FloorTest.h"

namespace Proj_Gearloft::testing {
namespace {

class WorldTapTest : public FloorTest {
protected:
    // Some entries move the camera or load their window first.
    void Tap(const engine::Ref<engine::GameObject>& target) { TapScene(target, 2, 90); }
    static engine::Ref<engine::GameObject> FindBelow(const engine::Ref<engine::GameObject>& root, const std::string& name) {
        if (root->name() == name) return root;
        for (int i = 0; i < root->transform()->childCount(); ++i) {
            if (auto found = FindBelow(root->transform()->GetChild(i)->gameObject(), name)) return found;
        }
        return {};
    }
    // The whole text of a label's own language key.
    static std::string LangText(const engine::Ref<engine::UI::Text>& text) {
        auto lang = text->gameObject()->GetComponent<GameFrame::UILangText>();
        auto module = GameFrameEntry::HaveModule<LangModule>();
        return lang && module ? module->Get(lang->Key()) : std::string();
    }
    std::set<std::string> OpenWindows() {
        std::set<std::string> names;
        for (const auto& [name, window] : GameFrameEntry::GetModule<UIModule>()->UIList()) names.insert(name);
        return names;
    }
};

// The phone screens the game is laid out for.
class WorldTapOnScreenTest : public WorldTapTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(WorldTapOnScreenTest, EveryEntryOfTheMapAnswersATap) {
    engine::Screen::SetResolution(GetParam().first, GetParam().second);
    EnterFloor();
    FinishTutorial();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    const std::set<std::string> screen = OpenWindows();
    int tapped = 0;
    // A player far enough on to have every entry: their modules are open.
    for (int32_t module : {Module::ModuleOpenConst::Sell, Module::ModuleOpenConst::CarShow, Module::ModuleOpenConst::Removal,
                           Module::ModuleOpenConst::Port}) {
        Module::ModuleOpenControl::I().GetModuleData(module)->state = Module::ModuleState::Open;
        MsgDispatcher::SendMessage(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, module));
    }
    StepFrames(5);
    // The entries of the map model in use: the market, the car show, relocation and the harbour.
    auto map = MapControl::I().map;
    ASSERT_TRUE(map);
    const std::pair<const char*, const char*> entries[] = {
        {"Stell", "SellUI"}, {"CarShow", "AutoShowUI"}, {"Removal", "RebuildUI"}, {"Port", "HarborOpenUI"}};
    for (const auto& [entry, window] : entries) {
        auto target = FindBelow(map, entry);
        if (!target && MapControl::I().mapParent) target = FindBelow(MapControl::I().mapParent, entry);
        if (!target) target = engine::GameObject::Find(entry);
        ASSERT_TRUE(target) << entry;
        ASSERT_TRUE(target->activeInHierarchy()) << entry;
        SCOPED_TRACE(target->name());
        Tap(target);
        ++tapped;
        std::set<std::string> opened;
        for (const auto& name : OpenWindows()) {
            if (!screen.contains(name)) opened.insert(name);
        }
        EXPECT_TRUE(opened.contains(window)) << "a tap opens " << (opened.empty() ? "nothing" : *opened.begin());
        for (const auto& name : opened) ui->CloseForName(name);
        StepUntil([&] { return OpenWindows() == screen; }, 240);
        // A closed window fades out before its objects go; until then it still takes the taps
        // over the floor.
        StepFrames(60);
    }
    EXPECT_EQ(tapped, 4);
}

INSTANTIATE_TEST_SUITE_P(Screens, WorldTapOnScreenTest,
                         ::testing::Values(std::pair<int, int>{720, 1280}, std::pair<int, int>{1080, 2160}));

TEST_F(WorldTapTest, ATapOnTheFirstStallOpensItsCarChoice) {
    EnterFloor();
    FinishTutorial();
    const auto before = OpenWindows();
    Tap(StallObject(1)->gameObject());
    const auto after = OpenWindows();
    EXPECT_GT(after.size(), before.size());
}

// The harbour from its entry to its earnings, by taps alone: the entry opens the open window, its
// open button the overlay; the first touch brings up the guide dialog of a first opening, whose
// text a touch completes and a second touch dismisses; then the run counts down and its end
// shows the earnings.
TEST_F(WorldTapTest, TheHarbourEntryLeadsByTapsThroughARunToItsEarnings) {
    EnterFloor();
    FinishTutorial();
    Module::ModuleOpenControl::I().GetModuleData(Module::ModuleOpenConst::Port)->state = Module::ModuleState::Open;
    MsgDispatcher::SendMessage(GlobalEventType::WithId(GlobalEventType::Module_OpenResponse, Module::ModuleOpenConst::Port));
    StepFrames(5);
    auto ui = GameFrameEntry::GetModule<UIModule>();
    auto window = [&](const char* name) {
        std::shared_ptr<BaseUI> w;
        StepUntil([&] {
            w = ui->GetUI(name);
            return w && w->viewObject;
        }, 300);
        StepFrames(20);
        return w && w->viewObject ? w : nullptr;
    };
    auto port = engine::GameObject::Find("Port");
    ASSERT_TRUE(port && port->activeInHierarchy());
    Tap(port);
    auto open = window("HarborOpenUI");
    ASSERT_TRUE(open);
    ASSERT_TRUE(engine::testing::ui::ClickPath("objHarborOpenArea/btnHarborOpen", open->viewObject));
    auto overlay = window("UtilityUI");
    ASSERT_TRUE(overlay);
    auto& harbour = PortControl::I();
    EXPECT_TRUE(harbour.IsInPort);
    EXPECT_EQ(harbour.portMgr->data.openPortCount, 1);
    // Nothing runs before the player touches the screen.
    EXPECT_FALSE(BuffControl::I().buffs.count(Buff::BuffType::Port));
    const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    engine::testing::ui::TapAt(middle);
    StepFrames(5);
    auto dialog = overlay->viewObject->transform()->Find("GuideDialog");
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->gameObject()->activeInHierarchy());
    auto text = overlay->viewObject->transform()->Find("GuideDialog/txtDialog")->gameObject()->GetComponent<engine::UI::Text>();
    EXPECT_LT(text->text().size(), LangText(text).size());
    // The first touch on the dialog shows its whole text, the second dismisses it and starts the run.
    ASSERT_TRUE(engine::testing::ui::ClickPath("GuideDialog/imgMask", overlay->viewObject));
    EXPECT_EQ(text->text(), LangText(text));
    EXPECT_FALSE(BuffControl::I().buffs.count(Buff::BuffType::Port));
    ASSERT_TRUE(engine::testing::ui::ClickPath("GuideDialog/imgMask", overlay->viewObject));
    StepFrames(5);
    EXPECT_FALSE(dialog->gameObject()->activeInHierarchy());
    ASSERT_TRUE(BuffControl::I().buffs.count(Buff::BuffType::Port));
    EXPECT_FLOAT_EQ(harbour.portMgr->rate(), harbour.portMgr->N1);
    // The run ends by its time and the earnings window shows; its button closes it.
    StepSeconds(harbour.portMgr->T + 1.0f);
    EXPECT_FALSE(ui->GetUI("UtilityUI"));
    auto earn = window("HarborEarnUI");
    ASSERT_TRUE(earn);
    EXPECT_FALSE(harbour.IsInPort);
    ASSERT_TRUE(engine::testing::ui::ClickPath("objHarborEarnArea/btnHarborEarn", earn->viewObject));
    EXPECT_TRUE(StepUntil([&] { return !ui->GetUI("HarborEarnUI"); }, 300));
    EXPECT_FLOAT_EQ(harbour.portMgr->rate(), 1.0f);
    StepFrames(60);
    // After the run the entry answers again: the open window, with the cool-down still running.
    ASSERT_TRUE(port->activeInHierarchy());
    Tap(port);
    auto again = window("HarborOpenUI");
    ASSERT_TRUE(again);
    EXPECT_GT(harbour.portMgr->GetCDTime(), 0.0f);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
