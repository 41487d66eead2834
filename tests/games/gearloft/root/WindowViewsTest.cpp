// Every window of the game opened in the running game: its view binds each element the window
// asks for by name (a missing outlet leaves the window blank and logs an error).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayLog.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

class WindowViewsTest : public GearloftGameTest {
protected:
    // The game's own windows: every reflected window class, without the bases several share.
    static std::vector<const engine::TypeInfo*> Windows() {
        std::vector<const engine::TypeInfo*> windows;
        for (const engine::TypeInfo* type : engine::TypeRegistry::DerivedFrom(engine::TypeOf<BaseUI>())) {
            if (type->FullName().starts_with("Proj_Gearloft.") && engine::TypeRegistry::DerivedFrom(*type).empty()) {
                windows.push_back(type);
            }
        }
        return windows;
    }
    std::shared_ptr<BaseUI> OpenView(const engine::TypeInfo* type) {
        auto ui = GameFrameEntry::GetModule<UIModule>();
        auto window = ui->Open(std::string(type->Namespace()), std::string(type->Name()));
        if (!window) return nullptr;
        StepUntil([&] { return window->viewObject || !ui->GetUI(std::string(type->Name())); }, 300);
        StepFrames(5);
        return window->viewObject ? window : nullptr;
    }
    static std::string PathBelow(const engine::Ref<engine::GameObject>& root, const engine::Ref<engine::GameObject>& go) {
        std::string path;
        for (auto t = go->transform(); t && t->gameObject() != root; t = t->parent()) {
            path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        }
        return path;
    }
    // What a player can see of the windows: each element's visibility, text, picture, fill and
    // switch, the open windows, and the currencies.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> out;
        auto ui = GameFrameEntry::GetModule<UIModule>();
        for (const auto& [name, window] : ui->UIList()) out["window " + name] = "open";
        if (ui->UIRoot) Walk(ui->UIRoot->gameObject(), "", out);
        auto& player = Player::PlayerControl::I();
        out["gold"] = player.glods().ToString();
        out["stock"] = player.stock().ToString();
        out["diamonds"] = std::to_string(player.Diamond());
        return out;
    }
    static void Walk(const engine::Ref<engine::GameObject>& go, const std::string& parent, std::map<std::string, std::string>& out) {
        const std::string path = parent + "/" + go->name();
        std::string state = go->activeInHierarchy() ? "on" : "off";
        if (auto text = go->GetComponent<engine::UI::Text>()) state += "|" + text->text();
        if (auto image = go->GetComponent<engine::UI::Image>()) {
            state += "|" + (image->sprite() ? image->sprite()->name() : std::string()) + "|" + std::to_string(image->fillAmount());
        }
        if (auto toggle = go->GetComponent<engine::UI::Toggle>()) state += toggle->isOn() ? "|1" : "|0";
        out[path] += state;
        for (int i = 0; i < go->transform()->childCount(); ++i) Walk(go->transform()->GetChild(i)->gameObject(), path, out);
    }
    int AnalyticsLines() {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find("--label[") != std::string::npos;
        return n;
    }
    // Calls that reached the phone's layer (purchases, restores, ads, sharing).
    int NativeCalls() {
        int n = 0;
        for (const auto& line : log().lines()) n += line.text.find("调用安卓") != std::string::npos;
        return n;
    }
    // Sounds started since `from`, other than the plain button click every press plays.
    static int SoundsSince(size_t from) {
        const auto& records = engine::AudioPlayLog::Records();
        int n = 0;
        for (size_t i = from; i < records.size(); ++i) n += records[i].clip != "btn";
        return n;
    }
};

// Presses that show nothing by design.
const std::set<std::string> kDecorative = {
    // The outlet-only supply window: it binds its buttons and has no behaviour; nothing opens it.
    "AirborneSupplyUI/objAirborneSupplyArea/btnAirborneSupply",
    "AirborneSupplyUI/objAirborneSupplyArea/btnAirborneSupplyBack",
};
// Presses this test finds without an effect it can see: each is still to be mended (or shown to
// answer in a way the snapshot misses) and then taken off this list.
const std::set<std::string> kSilent = {
    "AchievementUI/Panel/ScrollView/Viewport/Content/AchievementItem(Clone)/ReceiveBtn",
    "DailyTaskUI/Panel/ScrollView/Viewport/Content/DailyTaskItem(Clone)/ReceiveBtn",
    "AutoTypeDrawQualityUI/objATDQArea/helpBtn",
    "MainSceneFunUI/btnTaskInfoFa/btnTaskInfo",
    "MainSceneFunUI/objBottom/btnCarType",
    "MainSceneFunUI/objBottom/btnInvest",
    "MainSceneFunUI/objBottom/btnTreasureBox",
    "MainSceneFunUI/rightArea/AddupLoginRoot/btnAddupLogin",
    "MainSceneTopUI/objMainInfoArea/btnAddDiamond",
    "MainSceneTopUI/objMainInfoArea/btnMarketHelp",
    "MapPreviewUI/btnBg",
    "RankUI/panel/tabs/ToggleGold",
    "SellUI/objSellArea/btnSellBack",
    "SellUI/objSellArea/objSellAddManager/StaffManagerItem(Clone)/btnStaffManager1",
    "SellUI/objSellArea/objSellAddManager/StaffManagerItem(Clone)/btnStaffManagerForNotAd",
    "SellUI/objSellArea/objSellAddStaff/StaffManagerItem(Clone)/btnStaffManager1",
    "SellUI/objSellArea/objSellAddStaff/StaffManagerItem(Clone)/btnStaffManagerForNotAd",
    "SellUI/objSellArea/objSellAdver/NoAdHint/btnAddSellTimeNotAD",
    "EnergyRedPacketUI/objERPArea/objERPGroup/EnergyRedPacketItem(Clone)/btnGetERP",
    "EnergyRedPacketUI/objERPArea/objERPGroup/EnergyRedPacketItem(Clone)/btnGetERPForNotAD",
    "GlobalTravelUI/objGlobalTravelArea/btnRedPacket",
    "InvestUI/objInvestArea/toggleGroupPage/toggleMoneyInvest",
    "StallUpdateUI/objUpdateArea/objUpdateListGroup/toggleUp1",
    "GoldSupplyUI/Panel/Content/GoldSupplyItem(Clone)/BuyBtn",
    "GoldSupplyUI/Panel/Content/GoldSupplyItem(Clone)/TipsBtn",
    "RebuildListUI/objMapArea/btnNormal",
    "RebuildListUI/objMapArea/svMaps/Viewport/Content/MapItem(Clone)/btnMore",
    "RebuildListUI/objMapArea/svMaps/Viewport/Content/MapItem(Clone)/objLock/btnBuild",
    "RebuildUI/objRebuildArea/btnReBuild",
    "SevenDaysInUI/Panel/layout/SevenDayItemSeven(Clone)/infoBtn",
    "TreasureUI/Panel/CloseBtn",
    "TreasureUI/Panel/OpenBtn",
};
// Presses checked by their own tests, which this loop cannot make: the home button leaves the
// game for the app's menu (GearloftStartTest.LeavingReturnsToTheMenu...).
// The gold-unit cells call their owner's click handler, which the gold window leaves unset
// (FloorWindowsTest.GoldInfoMagnitudeUsesTheLabelsOwnKeyAndTheCellClickIsBound).
const std::set<std::string> kElsewhere = {"MainSceneTopUI/objMainInfoArea/btnHome",
                                          "GoldInfoUI/objGoldInfo/scvGlodInfo/contentGoldInfo/GoldInfoItem(Clone)"};
// Windows a press shows over the main screen for a moment: closed after every press like the rest.
const std::set<std::string> kTransient = {"TipTextUI", "TipOneClickUI", "TipTwoClickUI"};

TEST_F(WindowViewsTest, EveryWindowFindsTheElementsItBinds) {
    EnterGearloft();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(ui);
    const std::vector<const engine::TypeInfo*> windows = Windows();
    ASSERT_GT(windows.size(), 30u);
    for (const engine::TypeInfo* type : windows) {
        const size_t before = log().lines().size();
        auto window = ui->Open(std::string(type->Namespace()), std::string(type->Name()));
        ASSERT_TRUE(window) << type->FullName();
        EXPECT_TRUE(StepUntil([&] { return window->viewObject || !ui->GetUI(std::string(type->Name())); }, 300))
            << type->FullName();
        StepFrames(5);
        const auto& lines = log().lines();
        for (size_t i = before; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].text.find("未找到对象"), std::string::npos) << type->FullName() << ": " << lines[i].text;
        }
        ui->CloseAllNow();
        StepFrames(2);
    }
}

// Every button and switch of every window, pressed through the event system at its place on the
// screen, changes something the player sees or hears, or reaches the analytics service.
// Off until the silent presses above are mended and a full pass over every window runs clean.
TEST_F(WindowViewsTest, DISABLED_EveryButtonOfEveryWindowDoesSomething) {
    EnterGearloft();
    FinishTutorial();
    auto ui = GameFrameEntry::GetModule<UIModule>();
    ASSERT_TRUE(ui);
    // The main screen's own windows stay open throughout; every other window is opened for each
    // press and everything a press opened is closed after it.
    std::map<std::string, std::string> screen;
    for (const auto& [name, window] : ui->UIList()) {
        for (const engine::TypeInfo* type : Windows()) {
            if (type->Name() == name && !kTransient.contains(name)) screen[name] = std::string(type->Namespace());
        }
    }
    auto restore = [&] {
        std::vector<std::string> extra;
        for (const auto& [name, window] : ui->UIList()) {
            if (!screen.contains(name)) extra.push_back(name);
        }
        // A tip closes by itself (its controller shows the next one only then); the rest are closed.
        for (const auto& name : extra) {
            if (!kTransient.contains(name)) ui->CloseForName(name);
        }
        StepUntil([&] {
            for (const auto& name : extra) {
                if (ui->GetUI(name)) return false;
            }
            return true;
        }, 900);
    };
    int pressed = 0;
    for (const engine::TypeInfo* type : Windows()) {
        const std::string windowName(type->Name());
        auto buttonsOf = [&](const std::shared_ptr<BaseUI>& window) {
            std::vector<std::string> paths;
            for (const auto& button : window->viewObject->GetComponentsInChildren<engine::UI::Button>(false)) {
                if (button->interactable()) paths.push_back(PathBelow(window->viewObject, button->gameObject()));
            }
            for (const auto& toggle : window->viewObject->GetComponentsInChildren<engine::UI::Toggle>(false)) {
                if (toggle->interactable()) paths.push_back(PathBelow(window->viewObject, toggle->gameObject()));
            }
            return paths;
        };
        std::vector<std::string> paths;
        if (auto window = OpenView(type)) paths = buttonsOf(window);
        restore();
        for (const std::string& path : paths) {
            const std::string name = windowName + "/" + path;
            if (kElsewhere.contains(name)) continue;
            SCOPED_TRACE(name);
            auto window = OpenView(type);
            if (!window) {
                ADD_FAILURE() << "the window does not open again";
                continue;
            }
            // As long as the press is given to show its effect, so countdowns that tick by
            // themselves show up as moving.
            constexpr int kSettle = 30;
            const auto before = Snapshot();
            StepFrames(kSettle);
            const auto idle = Snapshot();
            const size_t sounds = engine::AudioPlayLog::Records().size();
            const int reports = AnalyticsLines();
            const int nativeCalls = NativeCalls();
            const bool tapped = engine::testing::ui::ClickPath(path, window->viewObject);
            StepFrames(kSettle);
            const auto after = Snapshot();
            bool effect = SoundsSince(sounds) > 0 || AnalyticsLines() > reports || NativeCalls() > nativeCalls;
            for (const auto& [key, value] : after) {
                auto was = idle.find(key);
                // Keys that change by themselves (countdowns, tweens) tell nothing.
                auto earlier = before.find(key);
                const bool moving = earlier == before.end() || was == idle.end() || earlier->second != was->second;
                if (!moving && was->second != value) effect = true;
                if (key.starts_with("window ") && was == idle.end()) effect = true;
            }
            for (const auto& [key, value] : idle) effect = effect || (key.starts_with("window ") && !after.contains(key));
            if (tapped) ++pressed;
            if (!kDecorative.contains(name)) {
                EXPECT_TRUE(tapped) << "not reachable by a tap";
                if (!kSilent.contains(name)) {
                    EXPECT_TRUE(effect) << "a press changes nothing";
                }
            }
            restore();
            // A press may have closed a window of the main screen: it comes back for the next one.
            for (const auto& [base, nameSpace] : screen) {
                if (!ui->GetUI(base)) ui->Open(nameSpace, base);
            }
            StepFrames(2);
        }
    }
    EXPECT_GT(pressed, 60);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
