// The game's own start-up fills every hook its layers reach upward through: started as the app
// starts it, no hook is left for a test to fill, and an empty one says so in the log.
#include <string>
#include <vector>

#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/HookCall.h"
#include "games/gearloft/core/hint/HintPointExtend.h"
#include "games/gearloft/economy/EconomyWorld.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/meta/TaskSystemControl.h"
#include "games/gearloft/meta/activity/AppNotifyControl.h"
#include "games/gearloft/meta/activity/TreasureCtrl.h"
#include "games/gearloft/meta/guide/GuideArrowTarget.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/meta/hint/HitPointControl.h"
#include "games/gearloft/ui/MainSceneTopUI.h"
#include "games/gearloft/ui/guide/GuideUI.h"
#include "games/gearloft/world/WorldHooks.h"
#include "games/gearloft/world/port/PortControl.h"
#include "tests/games/gearloft/root/GearloftGameTest.h"

namespace Proj_Gearloft::testing {
namespace {

using HooksInstalledTest = GearloftGameTest;

struct HookState {
    const char* name;
    bool set;
};

#define HOOK(h) HookState{#h, static_cast<bool>(h)}

std::vector<HookState> AllHooks() {
    return {
        HOOK(GearloftHooks::unlockStallNum), HOOK(GearloftHooks::openStallNum), HOOK(GearloftHooks::stallLevel),
        HOOK(GearloftHooks::collectTimes), HOOK(GearloftHooks::carShowTimes), HOOK(GearloftHooks::productSpeed),
        HOOK(GearloftHooks::portBuffTime), HOOK(GearloftHooks::addPortCollectionMoney), HOOK(GearloftHooks::ownedCars),
        HOOK(GearloftHooks::isResearchOver), HOOK(GearloftHooks::getItem), HOOK(GearloftHooks::itemForProduct),
        HOOK(GearloftHooks::guideState), HOOK(GearloftHooks::guideModuleOpen), HOOK(GearloftHooks::guideMoney),
        HOOK(GearloftHooks::SendClickTarget), HOOK(GearloftHooks::SendGuideOverEvent),
        HOOK(GearloftHooks::StartGuideEvent), HOOK(GearloftHooks::dailyTaskCount), HOOK(GearloftHooks::dailyTaskText),
        HOOK(GearloftHooks::showTip), HOOK(GearloftHooks::cutMaskShader), HOOK(GearloftHooks::listBand),
        HOOK(HintPointExtend::attachTarget), HOOK(HintPointExtend::removeTarget),
        HOOK(EconomyWorld::stallRecord), HOOK(EconomyWorld::productSpeed), HOOK(EconomyWorld::productSpeedWhole),
        HOOK(EconomyWorld::allMapRate), HOOK(EconomyWorld::createPortBuffOwner), HOOK(EconomyWorld::portAddTime),
        HOOK(EconomyWorld::guideWindowOpen), HOOK(EconomyWorld::offlineWindowOpen),
        HOOK(EconomyWorld::showOfflineWindow), HOOK(EconomyWorld::refreshOfflineWindow),
        HOOK(EconomyWorld::selectedStalls), HOOK(EconomyWorld::stallOffLineEffect),
        HOOK(ItemsControl::openRewardWindow), HOOK(ItemsControl::openRewardWindowWithVideo),
        HOOK(ItemsControl::addRewardBuffer),
        HOOK(WorldHooks::createMoneyEffect), HOOK(WorldHooks::disposeMoneyEffect), HOOK(WorldHooks::sceneOp),
        HOOK(PortControl::overlayReady), HOOK(PortControl::onOverlayReady),
        HOOK(TaskSystemControl::sellTime), HOOK(AppNotifyManager::enteredGame),
        HOOK(TreasureCtrl::openUnlockTreasureUI), HOOK(TreasureCtrl::setTreasureState),
        HOOK(HitPointControl::loadTemplate), HOOK(GuideArrowTarget3D::showStallGuide),
        HOOK(HintSources::carShowHintRate), HOOK(HintSources::carShowNextStok), HOOK(HintSources::carShowCD),
        HOOK(HintSources::carShowCountDown), HOOK(HintSources::portT), HOOK(HintSources::portT2),
        HOOK(HintSources::portIsInPort), HOOK(HintSources::portCDTime), HOOK(HintSources::stallAddUpMoney),
        HOOK(HintSources::anyStallInLoop), HOOK(HintSources::sellCD), HOOK(HintSources::sellTime),
        HOOK(HintSources::researchByGold), HOOK(HintSources::researchByStock), HOOK(HintSources::mapId),
        HOOK(HintSources::checkReBuild), HOOK(HintSources::achievementHideRedPoint),
        HOOK(HintSources::dailyTaskHideRedPoint), HOOK(HintSources::goldSupplyFirstOpen),
        HOOK(UI::MainSceneTopUI::travelRunning), HOOK(UI::MainSceneTopUI::openCarShow),
        HOOK(UI::GuideUI::showStallFingerAnima),
    };
}

#undef HOOK

TEST_F(HooksInstalledTest, StartingTheGameFillsEveryHook) {
    EnterGearloft();
    for (const HookState& hook : AllHooks()) EXPECT_TRUE(hook.set) << hook.name << " is left empty by the game";
    EXPECT_FALSE(log().Contains("hook not installed"));
}

TEST_F(HooksInstalledTest, AnEmptyHookLogsItsNameOnceAndAnswersNeutrally) {
    EnterGearloft();
    auto saved = GearloftHooks::openStallNum;
    GearloftHooks::openStallNum = {};
    EXPECT_EQ(HookCall(GearloftHooks::openStallNum, "GearloftHooks::openStallNum"), 0);
    EXPECT_EQ(HookCall(GearloftHooks::openStallNum, "GearloftHooks::openStallNum"), 0);
    GearloftHooks::openStallNum = saved;
    int lines = 0;
    for (const auto& line : log().lines()) {
        if (line.text.find("hook not installed: GearloftHooks::openStallNum") != std::string::npos) {
            EXPECT_EQ(line.level, LogLevel::Error);
            ++lines;
        }
    }
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace Proj_Gearloft::testing
