// Skins and themes: each unlock kind reaches its items, unlocking moves them to the owned list,
// and paid unlocks are granted once and refused when the coins are short.
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/PlayerDataCtr.h"
#include "games/brov3d/game/SkinMgr.h"
#include "tests/games/brov3d/game/BrovGameTest.h"

namespace Proj_Brov3D::testing {
namespace {

using Skins = BrovGameTest;

// Shipped rows: skins 1002 coins 500, 1003 three videos, 1004 three login days, 1005 ten levels;
// themes 2002 / 2003 chapters 1 / 2, 2004 two videos.
TEST_F(Skins, EachUnlockKindReachesItsItems) {
    Start();
    auto& skins = SkinMgr::I();
    auto& player = PlayerDataCtr::I();
    EXPECT_EQ(skins.GetSkinState(1001), SkinState::UNLOCKED);
    EXPECT_FALSE(skins.HasReachUnlock());

    // COIN: only a change made with the re-check flag re-checks.
    player.AddOrSubCoin(500, false);
    EXPECT_EQ(skins.GetSkinState(1002), SkinState::LOCKED);
    player.AddOrSubCoin(0, true);
    EXPECT_EQ(skins.GetSkinState(1002), SkinState::REACHED);
    EXPECT_TRUE(skins.HasReachUnlock());

    // LOGIN: the third counted day.
    player.AddLoginDay(true);
    EXPECT_EQ(skins.GetSkinState(1004), SkinState::LOCKED);
    player.AddLoginDay(true);
    EXPECT_EQ(skins.GetSkinState(1004), SkinState::REACHED);

    // LEVEL: levels passed (LevelId - 1) against the value.
    player.LevelId() = 10;
    player.RefreshSkinReachData(SkinUnlockType::LEVEL);
    EXPECT_EQ(skins.GetSkinState(1005), SkinState::LOCKED);
    player.AddLevel(true);
    EXPECT_EQ(skins.GetSkinState(1005), SkinState::REACHED);

    // Chapter: reached once the current chapter is above the theme's chapter, not at it.
    EXPECT_EQ(ChapterAndLevelCtr::I().ChapterNum, 2);
    player.RefreshChapterUnlock(true);
    EXPECT_EQ(skins.GetSkinState(2002), SkinState::REACHED);
    EXPECT_EQ(skins.GetSkinState(2003), SkinState::LOCKED);

    // An item owned and reached at once counts as owned.
    player.AddUnlockSkin(1002);
    EXPECT_EQ(skins.GetSkinState(1002), SkinState::UNLOCKED);
}

TEST_F(Skins, WatchedVideosUnlockAndApplyTheShownItem) {
    Start();
    auto& skins = SkinMgr::I();
    auto& player = PlayerDataCtr::I();
    int changedSkin = 0;
    GameHooks::unlockUIItem = [](GameHooks::UnlockItem& item) {
        item = {1003, true, 3};
        return true;
    };
    GameHooks::skinUIChangeNowSkin = [&] { ++changedSkin; };
    player.AddSkinVideo(0, 1003);
    player.AddSkinVideo(0, 1003);
    EXPECT_EQ(skins.GetSkinState(1003), SkinState::LOCKED);
    player.AddSkinVideo(0, 1003);
    EXPECT_EQ(skins.GetSkinState(1003), SkinState::UNLOCKED);
    EXPECT_EQ(player.NowSkin(), 1003);
    EXPECT_EQ(changedSkin, 1);
    EXPECT_FALSE(skins.HasReachUnlock());
    // A further video for the owned skin does nothing more.
    player.AddSkinVideo(0, 1003);
    EXPECT_EQ(changedSkin, 1);
    // The board's picture names follow once the window applies the skin.
    skins.ChangeSkin();
    EXPECT_EQ(skins.NowSkinMsg, std::make_pair(std::string("block_"), std::string("Skin3")));

    GameHooks::unlockUIItem = [](GameHooks::UnlockItem& item) {
        item = {2004, false, 2};
        return true;
    };
    player.AddSkinVideo(0, 2004);
    player.AddSkinVideo(0, 2004);
    EXPECT_EQ(skins.GetSkinState(2004), SkinState::UNLOCKED);
    EXPECT_EQ(player.NowTheme(), 2004);
    std::string shown;
    GameHooks::gameUIChangeTheme = [&](const std::string& texture) { shown = texture; };
    skins.ChangeTheme();
    EXPECT_EQ(shown, "bg_night");
    EXPECT_FALSE(skins.IsShowThemeLeaves());
}

TEST_F(Skins, CoinUnlocksAreGrantedOncePerClaim) {
    Start();
    auto& skins = SkinMgr::I();
    auto& player = PlayerDataCtr::I();
    EXPECT_FALSE(skins.UnlockByCoin(1002)) << "not reached";
    player.AddOrSubCoin(600, true);
    ASSERT_EQ(skins.GetSkinState(1002), SkinState::REACHED);
    ASSERT_TRUE(skins.UnlockByCoin(1002));
    EXPECT_EQ(player.CoinNum(), 100);
    EXPECT_EQ(player.NowSkin(), 1002);
    EXPECT_FALSE(skins.UnlockByCoin(1002)) << "a second tap takes nothing";
    EXPECT_EQ(player.CoinNum(), 100);
    EXPECT_EQ(std::count(player.SkinList().begin(), player.SkinList().end(), 1002), 1);
    // The owned skin survives a restart; the reached list is rebuilt from the record.
    Restart();
    EXPECT_EQ(SkinMgr::I().GetSkinState(1002), SkinState::UNLOCKED);
    EXPECT_EQ(SkinMgr::I().NowSkinMsg.second, "Skin2");
}

TEST_F(Skins, AnUnlockOutsideTheReachedListIsLoggedAndStillOwned) {
    Start();
    SkinMgr::I().UnlockSkin(1005);
    EXPECT_TRUE(log().Contains("解锁皮肤时，该皮肤未处于可解锁皮肤列表"));
    EXPECT_EQ(SkinMgr::I().GetSkinState(1005), SkinState::UNLOCKED);
}

}  // namespace
}  // namespace Proj_Brov3D::testing
