// The app's own menu as `./run.sh` opens it with no game asked for, played in the app's window
// loop: its captions in the device's language, its entry starts the water sort by a tap, and the
// game's own way back brings the menu again in that language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "games/dwpuzzle/ui/MainFun_2UI.h"
#include "tests/play/AppPlay.h"

namespace play {
namespace {

class MenuPlay : public AppPlay {
protected:
    static engine::Ref<engine::GameObject> Entry() { return Find("UICanvas/GameMenu/Games/DwPuzzleSingle"); }
    static std::string Caption(const std::string& path) {
        auto go = Find("UICanvas/GameMenu/" + path);
        auto text = go ? go->GetComponent<engine::UI::Text>() : engine::Ref<engine::UI::Text>();
        return text ? text->text() : "<no label at " + path + ">";
    }
    static std::shared_ptr<DwPuzzle::MainFun_2UI> PlayScreen() {
        auto ui = UI();
        auto main = ui ? ui->GetUI<DwPuzzle::MainFun_2UI>() : nullptr;
        return main && main->viewObject && !main->IsBuilding() ? main : nullptr;
    }
    void ExpectMenuInTheDevicesLanguage(const char* when) {
        const bool english = GetParam().english;
        EXPECT_EQ(Caption("Games/DwPuzzleSingle/Text"), english ? "Start Game" : "开始游戏") << when;
        EXPECT_EQ(Caption("Services/btnArticle/Text"), english ? "License" : "版号") << when;
        EXPECT_EQ(LanguageAndPictureOffences(english), "") << when;
    }
};

TEST_P(MenuPlay, TheMenuInTheDevicesLanguageBeforeAndAfterTheWaterSort) {
    StartApp("");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return Shown(Entry()); }, 30, 4000)) << "no menu";
    RunSeconds(1.0f);  // the curtain's first uncover
    ExpectMenuInTheDevicesLanguage("at start");

    ASSERT_TRUE(Tap(Entry()));
    ASSERT_TRUE(RunUntil([] { return PlayScreen() != nullptr; }, 120, 8000)) << "the water sort never showed its board";
    EXPECT_TRUE(log().Contains("进入到小游戏场景:DwPuzzle"));
    ASSERT_TRUE(RunUntil([] { return Shown(PlayScreen()->Get("btnBackMenu")); }, 10)) << "no way back on the play screen";
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap(PlayScreen()->Get("btnBackMenu")));

    ASSERT_TRUE(RunUntil([] { return Shown(Entry()); }, 120, 8000)) << "the menu never came back";
    RunSeconds(1.0f);
    ExpectMenuInTheDevicesLanguage("after the game");
    EXPECT_EQ(LogErrors(), "");
}

// `./run.sh --game DwPuzzle` skips the menu at start; the game's menu button still opens it.
TEST_P(MenuPlay, AGameStartedAtOnceGoesBackToTheMenu) {
    StartApp("DwPuzzle");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([] { return PlayScreen() && Shown(PlayScreen()->Get("btnBackMenu")); }, 120, 8000))
        << "the water sort never showed its board";
    RunSeconds(0.5f);
    ASSERT_TRUE(Tap(PlayScreen()->Get("btnBackMenu")));
    ASSERT_TRUE(RunUntil([] { return Shown(Entry()); }, 120, 8000)) << "the menu never came";
    RunSeconds(1.0f);
    ExpectMenuInTheDevicesLanguage("after the game");
    EXPECT_EQ(LogErrors(), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, MenuPlay, ::testing::ValuesIn(ScreenRuns()), RunName);

}  // namespace
}  // namespace play
