// Every button of every window the player can reach, pressed through the event system: from the
// home page (each of its pages), from a level in play, and from the windows that only playing
// opens (a level passed or failed, a star box reached, a prop spent, a quick run's end, a
// battle), each window a press opens is explored in turn. Each press must change something a
// player or a listener sees: a window opened, closed or shown, the page shown, the player
// record, a tip, a board built or cleared, a call to the native layer (adverts, analytics,
// purchases). A sound alone does not count.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/resources/json/Json.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItem.h"
#include "games/brov3d/board/GameStateCtr.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/LevelMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/brov3d/ui/Brov3D_Windows.h"
#include "native/NativeLayer.h"
#include "tests/games/brov3d/ui/Brov3DRouteTest.h"
#include "tests/games/brov3d/FlowRecord.h"

namespace Proj_Brov3D::testing {
namespace {

// Buttons with nothing to do on purpose, by window and object path.
const std::set<std::string> kDecorative = {
    // The skin in use, already chosen and highlighted: choosing it again changes nothing.
    "Brov3D_SkinUI/ScrollView_Skin/Content_Skin/Page_Skin/SkinItem(Clone)",
};

class EveryButton : public Brov3DRouteTest {
protected:
    // What a player or a listener could notice, sounds left out.
    std::string Signature() {
        std::ostringstream s;
        // Left the game (for the menu): the window module is gone.
        if (!UI() || !PlayerDataCtr::HasInstance()) return "left the game";
        for (const auto& [name, window] : UI()->UIList()) {
            if (!window || !window->viewObject) continue;
            // Objects shown inside it: pages switched, marks shown or hidden.
            int shown = 0;
            for (const auto& t : window->viewObject->GetComponentsInChildren<engine::Transform>(false)) shown += t ? 1 : 0;
            s << ShortName(name) << (window->viewObject->activeInHierarchy() ? "+" : "-") << shown << ";";
        }
        if (auto start = Window<Brov3D_StartUI>()) s << "view" << static_cast<int>(start->mNowView) << start->IsOpen;
        s << "|" << GameFrame::Json::ToJson(PlayerDataCtr::I().Model());
        s << "|tips" << Recorded().tips.size() << "|wins" << Recorded().openedWindows.size();
        s << "|board" << LevelMgr::I().BlockItems.size() << LevelMgr::I().IsCreatingMap;
        if (GameStateCtr::HasInstance() && GameStateCtr::I().PlayState()) s << "|tray" << Play().blockBoxSum;
        s << "|native" << native_->Calls().size() << "|ads" << Recorded().sent.size();
        s << "|voice" << GameUIMgr::I().IsVoice << GameUIMgr::I().IsVibration;
        return s.str();
    }
};

TEST_F(EveryButton, EachButtonOfEachReachableWindowHasAnEffect) {
    // The loading window, on the way to the home page, has nothing to press.
    GameFrame::GlobalData::MineAppName = "Proj_Brov3D";
    VisitLoader();
    ASSERT_TRUE(StepUntil([this] { return Window<Brov3D_LoadUI>() && opened_.count(Window<Brov3D_LoadUI>().get()); }, 900))
        << "no loading window";
    EXPECT_EQ(ButtonsOf("Brov3D_LoadUI"), std::vector<std::string>{});
    std::set<std::string> explored{"Brov3D_LoadUI"};

    std::deque<std::pair<std::string, Route>> windows;
    for (auto& entry : WindowRoutes()) windows.push_back(std::move(entry));
    std::vector<std::string> dead;
    int pressed = 0;
    while (!windows.empty() && explored.size() < 40) {
        auto [name, route] = windows.front();
        windows.pop_front();
        if (!explored.insert(name).second) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(Replay(route)) << "the way to " << name << " is gone; open:" << OpenWindows();
        const std::vector<std::string> buttons = ButtonsOf(name);
        for (const std::string& path : buttons) {
            SCOPED_TRACE(path);
            if (!Replay(route)) continue;
            if (!ShowPageFor(name, path) || !ShowTabFor(name, path)) continue;
            std::set<std::string> before;
            for (const auto& [full, w] : UI()->UIList()) before.insert(ShortName(full));
            if (!UI()) continue;
            const std::string was = Signature();
            // A tile is a board target, not a button: only a tile the rules let the player pick
            // takes a tap (covered ones ignore it by design; the play tests cover tiles).
            if (path.find("/BlockItem") != std::string::npos) {
                auto window = Find(name);
                auto tile = window ? FindPath(window->viewObject, path) : engine::Ref<engine::GameObject>();
                auto item = tile ? tile->GetComponent<BlockItem>() : engine::Ref<BlockItem>();
                if (!item || !item->GetBlock() || !item->GetBlock()->IsCanBeSelected()) continue;
            }
            if (!PressRaw(name, path)) continue;
            ++pressed;
            StepFrames(30);
            const std::string now = Signature();
            if (now == was && !kDecorative.count(name + "/" + path)) dead.push_back(name + "/" + path);
            if (!UI()) continue;
            for (const auto& [full, w] : UI()->UIList()) {
                const std::string opened = ShortName(full);
                if (before.count(opened) || explored.count(opened) || !w || !w->viewObject) continue;
                Route next = route;
                next.presses.push_back({name, path});
                windows.push_back({opened, next});
            }
        }
    }
    // Every window a player can reach, the ones that only show on the way included.
    for (const char* window : {"Brov3D_LoadUI", "Brov3D_StartUI", "Brov3D_GameUI", "Brov3D_GuideUI", "Brov3D_PauseUI",
                               "Brov3D_SkinUI", "Brov3D_UnlockUI", "Brov3D_ChapterLevelUI", "Brov3D_LevelUI",
                               "Brov3D_BankCatUI", "Brov3D_MatchUI", "Brov3D_GameViewBoxRewardUI", "Brov3D_BuyUI",
                               "Brov3D_PassUI", "Brov3D_FailUI", "Brov3D_ReviveUI", "Brov3D_BoxUI",
                               "Brov3D_QuickModeSettleUI", "Brov3D_BattleSettleUI", "Brov3D_BattleTicketUI",
                               "Brov3D_SurrenderUI"}) {
        EXPECT_TRUE(explored.count(window)) << window << " was never reached";
    }
    EXPECT_GT(pressed, 20);
    std::string list;
    for (const auto& d : dead) list += "\n  " + d;
    EXPECT_TRUE(dead.empty()) << "buttons with no effect:" << list;
    std::string seen;
    for (const auto& e : explored) seen += " " + e;
    RecordProperty("windows", seen);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
