/*
 * Works out which skins and themes a player may unlock and moves them from locked to reached to
 * owned. Ownership, the items in use and the progress counters live in PlayerDataCtr; this class
 * keeps copies of the configuration rows and the list of reached ids. InitSkinData must run first,
 * since the later checks walk those copies. IsReachUnlock then adds to the list as progress
 * changes, while UnlockSkin takes ids off it and records them as owned. The board and the windows
 * are told through GameHooks.
 */
#include "games/brov3d/game/SkinMgr.h"

#include <algorithm>

#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"
#include "games/brov3d/game/ConfigHelper.h"
#include "games/brov3d/game/GameHooks.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

// The achievement row's number is cast straight to the enum, so the enum's values must match the
// table's numbers 0 to 4. A missing row or a number outside that range falls back to COIN.
SkinUnlockType SkinMgr::UnlockTypeOf(int unlockId) {
    const AchievementConfig* row = ConfigHelper::GetAchievementByID(unlockId);
    if (!row || row->AchievementType < 0 || row->AchievementType > 4) return SkinUnlockType::COIN;
    return static_cast<SkinUnlockType>(row->AchievementType);
}

int SkinMgr::ProgressValue(SkinUnlockType type, int itemId) {
    auto& player = PlayerDataCtr::I();
    switch (type) {
        case SkinUnlockType::COIN:
            // The balance is 64-bit; capping it before the cast keeps a huge balance from turning
            // into a negative or small number.
            return static_cast<int>(std::min<int64_t>(player.CoinNum(), INT32_MAX));
        case SkinUnlockType::VIDEO: {
            auto& videos = player.SkinVideos();
            auto it = videos.find(itemId);
            return it == videos.end() ? 0 : it->second;
        }
        case SkinUnlockType::LOGIN:
            return player.LoginDay();
        case SkinUnlockType::LEVEL:
            // Counts the levels already passed, not the current one: at level 12 the progress is
            // 11. Zero or less gives 0.
            return player.LevelId() > 0 ? player.LevelId() - 1 : 0;
        case SkinUnlockType::Chapter:
            // Chapter progress is not measured here; the callers compare chapter numbers with
            // UnlockChapterId themselves.
            return 0;
    }
    return 0;
}

bool SkinMgr::IsOwned(int id) const {
    const auto& owned = PlayerDataCtr::I().SkinList();
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

bool SkinMgr::IsReached(int id) const {
    return std::find(ReachUnlockSkins.begin(), ReachUnlockSkins.end(), id) != ReachUnlockSkins.end();
}

// Keeps ids unique in the list, so a repeated check does not add an item twice.
void SkinMgr::Reach(int id) {
    if (!IsReached(id)) ReachUnlockSkins.push_back(id);
}

void SkinMgr::InitSkinData() {
    skinConfigs = ConfigHelper::GetAllSkkinConfig();
    themeConfigs = ConfigHelper::GetAllThemeConfig();
    // The list is emptied before the scan, so running this again rebuilds it from current progress
    // instead of adding to old entries.
    ReachUnlockSkins.clear();
    GetAllReachSkinsInInit();
}

void SkinMgr::GetAllReachSkinsInInit() {
    auto& player = PlayerDataCtr::I();
    // Meeting the threshold exactly is enough. The duplicate test covers skins and themes
    // together, because both put their ids into the same list.
    auto consider = [this](int id, int value, int threshold) {
        if (value < threshold) return;
        if (IsReached(id)) {
            CLog::Log(Cat("已包含了可以解锁皮肤GetAllReachSkinsInInit:", id));
            return;
        }
        ReachUnlockSkins.push_back(id);
    };
    for (const SkinConfig& skin : skinConfigs) {
        if (IsOwned(skin.id)) continue;
        consider(skin.id, ProgressValue(UnlockTypeOf(skin.UnlockID), skin.id), skin.UnlockValue);
    }
    for (const ThemeConfig& theme : themeConfigs) {
        if (IsOwned(theme.id)) continue;
        const SkinUnlockType type = UnlockTypeOf(theme.UnlockID);
        if (type == SkinUnlockType::Chapter) {
            // The current chapter does not count as finished: with UnlockChapterId 3, ChapterId 3
            // gives 2 and stays locked, while ChapterId 4 gives 3 and is reached.
            consider(theme.id, player.ChapterId() > 0 ? player.ChapterId() - 1 : 0, theme.UnlockChapterId);
        } else {
            // Other theme kinds compare their own progress with UnlockValue, as the video path does.
            consider(theme.id, ProgressValue(type, theme.id), theme.UnlockValue);
        }
    }
    // Remembering the skin in use lets ChangeSkin ignore calls that bring no real change.
    LastSkin = player.NowSkin();
    UpdateSkinSpriteMsg();
    UpdateThemeSpriteMsg();
}

void SkinMgr::IsReachUnlock(SkinUnlockType unlockType) {
    auto& player = PlayerDataCtr::I();
    if (unlockType == SkinUnlockType::VIDEO) {
        GameHooks::UnlockItem item;
        // The item comes from the unlock window; with no hook set, or when it reports no item,
        // there is nothing to check.
        if (!GameHooks::unlockUIItem || !GameHooks::unlockUIItem(item)) return;
        if (IsOwned(item.id)) return;
        if (ProgressValue(SkinUnlockType::VIDEO, item.id) < item.unlockValue) return;
        // Goes through the reached list first, since UnlockSkin logs a message for an id that is
        // not on it. UnlockSkin takes it off again at once.
        Reach(item.id);
        UnlockSkin(item.id);
        if (item.isSkin) {
            player.SetNowSkin(item.id);
            GameHooks::skinUIChangeNowSkin();
        } else {
            player.SetThemeID(item.id);
            GameHooks::skinUIChangeNowTheme();
        }
        player.Save();
        return;
    }
    if (unlockType == SkinUnlockType::Chapter) {
        // With no chapter controller the number is 0, so a theme with UnlockChapterId 0 or more is
        // not reached. ChapterNum 4 opens a theme with UnlockChapterId 3.
        const int chapter = ChapterAndLevelCtr::HasInstance() ? ChapterAndLevelCtr::I().ChapterNum : 0;
        for (const ThemeConfig& theme : themeConfigs) {
            if (IsOwned(theme.id) || IsReached(theme.id)) continue;
            if (UnlockTypeOf(theme.UnlockID) != SkinUnlockType::Chapter) continue;
            if (theme.UnlockChapterId < chapter) {
                ReachUnlockSkins.push_back(theme.id);
                GameHooks::skinUIThemeReached(theme.id);
            }
        }
        return;
    }
    if (unlockType != SkinUnlockType::COIN && unlockType != SkinUnlockType::LOGIN &&
        unlockType != SkinUnlockType::LEVEL) {
        CLog::Log("switch类型为默认类型；IsReachUnlock");
        return;
    }
    for (const SkinConfig& skin : skinConfigs) {
        // Skipping ids already on the list also means the skin window is told once per reached
        // skin, not at each re-check.
        if (IsOwned(skin.id) || IsReached(skin.id)) continue;
        if (UnlockTypeOf(skin.UnlockID) != unlockType) continue;
        if (ProgressValue(unlockType, skin.id) >= skin.UnlockValue) {
            ReachUnlockSkins.push_back(skin.id);
            GameHooks::skinUISkinReached(skin.id);
        }
    }
}

void SkinMgr::UnlockSkin(int skinId) {
    if (!IsReached(skinId)) CLog::Log("解锁皮肤时，该皮肤未处于可解锁皮肤列表");
    ReachUnlockSkins.erase(std::remove(ReachUnlockSkins.begin(), ReachUnlockSkins.end(), skinId),
                           ReachUnlockSkins.end());
    PlayerDataCtr::I().AddUnlockSkin(skinId);
    PlayerDataCtr::I().Save();
}

bool SkinMgr::UnlockByCoin(int skinId) {
    if (IsOwned(skinId) || !IsReached(skinId)) return false;
    // -1 stands for "no coin row with this id", which leaves 0 usable as a real price.
    int price = -1;
    bool isSkin = false;
    for (const SkinConfig& skin : skinConfigs) {
        if (skin.id == skinId && UnlockTypeOf(skin.UnlockID) == SkinUnlockType::COIN) {
            price = skin.UnlockValue;
            isSkin = true;
        }
    }
    for (const ThemeConfig& theme : themeConfigs) {
        if (theme.id == skinId && UnlockTypeOf(theme.UnlockID) == SkinUnlockType::COIN) price = theme.UnlockValue;
    }
    if (price < 0) return false;
    auto& player = PlayerDataCtr::I();
    // The coins go first (without the re-check, so the list is not touched mid-unlock).
    if (!player.TrySpendCoin(price, false)) return false;
    UnlockSkin(skinId);
    if (isSkin) {
        player.SetNowSkin(skinId);
    } else {
        player.SetThemeID(skinId);
    }
    player.Save();
    player.RefreshSkinReachData(SkinUnlockType::COIN);
    return true;
}

SkinState SkinMgr::GetSkinState(int skinId) {
    if (IsOwned(skinId)) return SkinState::UNLOCKED;
    if (IsReached(skinId)) return SkinState::REACHED;
    return SkinState::LOCKED;
}

void SkinMgr::ChangeSkin() {
    const int now = PlayerDataCtr::I().NowSkin();
    if (now == LastSkin) return;
    // Recorded before the hook runs, so a nested call made from the hook would return at once.
    LastSkin = now;
    UpdateSkinSpriteMsg();
    GameHooks::boardChangeSkin();
}

void SkinMgr::ChangeTheme() {
    const int now = PlayerDataCtr::I().NowTheme();
    if (now == LastTheme) return;
    LastTheme = now;
    UpdateThemeSpriteMsg();
    GameHooks::gameUIChangeTheme(mThemeName);
}

void SkinMgr::UpdateSkinSpriteMsg() {
    // When the id has no row, the previous sprite names are kept.
    if (const SkinConfig* skin = ConfigHelper::GetSkinConfig(PlayerDataCtr::I().NowSkin()))
        NowSkinMsg = {skin->SkinSpriteRes, skin->SkinAtalsRes};
}

void SkinMgr::UpdateThemeSpriteMsg() {
    if (const ThemeConfig* theme = ConfigHelper::GetThemeConfigById(PlayerDataCtr::I().NowTheme()))
        mThemeName = theme->ThemeTexture;
}

// The id is fixed in code, so renumbering that theme in the table needs a change here too.
bool SkinMgr::IsShowThemeLeaves() const { return PlayerDataCtr::I().NowTheme() == 2001; }

}  // namespace Proj_Brov3D
