/*
 * Decides whether a skin may be unlocked, carries out the unlock and reports how many skins of its
 * kind are open. Each rule joins two sources by skin id: the config row, which holds the kind and
 * the price, and the player's lock entry, which holds the progress and the unlocked flag. An id
 * absent from either one cannot be unlocked by UnlockOnceSkin. Unlocks set the flag first and
 * report second, because the report counts the flags.
 */
#include "games/pemto/root/SkinRules.h"

#include "framework/kernel/log/CLog.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/Player.h"
#include "games/pemto/root/Report.h"

namespace Proj_pemto::Skin::SkinRules {

namespace {

// Looks up with find, so an unknown id yields null and adds no row. The table keeps ownership of
// the row.
const Proj_pemto::SkinConfig* Row(int skinId) {
    auto& rows = ConfigMgr::Instance().dicSkin;
    auto it = rows.find(skinId);
    return it == rows.end() ? nullptr : it->second.get();
}

std::shared_ptr<SkinManager> Manager() { return SkinControl::I().skinMgr; }

void Unlock(SkinLockData& entry) {
    entry.isUnlock = true;
    ReportSkinState(entry.id);
}

}  // namespace

// The pointer leads into the player's record itself: writing through it changes the record, and it
// must not outlive the entry.
SkinLockData* LockData(int skinId) {
    auto mgr = Manager();
    if (!mgr) return nullptr;
    auto it = mgr->playerSkinData.find(skinId);
    return it == mgr->playerSkinData.end() ? nullptr : &it->second;
}

bool IsSkinItemUnlock(int skinId) {
    const SkinLockData* entry = LockData(skinId);
    if (!entry || entry->isUnlock || !Row(skinId)) return false;
    // Manager() is not tested again: LockData returned an entry, which it cannot do without a
    // manager.
    return Manager()->CheckSkinParam(skinId);
}

bool IsSkinTypeUnlock(SkinType type) {
    auto mgr = Manager();
    if (!mgr) return false;
    for (const auto& [id, entry] : mgr->playerSkinData) {
        const Proj_pemto::SkinConfig* row = Row(id);
        if (row && row->skinType == static_cast<int>(type) && IsSkinItemUnlock(id)) return true;
    }
    return false;
}

// Gold and energy are checked, then spent, then the flag is set, so a failed check changes
// nothing.
bool UnlockOnceSkin(int skinId) {
    const Proj_pemto::SkinConfig* row = Row(skinId);
    SkinLockData* entry = LockData(skinId);
    // An owned skin is never paid for again; a missing one is a data error.
    if (!row || !entry || entry->isUnlock) return false;
    auto& player = Player::PlayerControl::I();
    switch (static_cast<UnlockType>(row->unlockType)) {
        case UnlockType::Gold:
            if (!player.CheckGold(row->lockParam)) return false;
            player.AddGold(-row->lockParam);
            Unlock(*entry);
            return true;
        case UnlockType::Energy:
            if (!player.checkEnergy(row->lockParam)) return false;
            player.AddEnergy(-row->lockParam);
            Unlock(*entry);
            return true;
        case UnlockType::Ad:
            // Each call counts as one step, kept in the entry. With a row value of 3 the first two
            // calls return false and the third unlocks.
            entry->lockParam += 1;
            if (entry->lockParam < row->lockParam) return false;
            Unlock(*entry);
            return true;
        // These kinds cost nothing here; the condition alone decides.
        case UnlockType::Level:
        case UnlockType::TargetId:
        case UnlockType::Nelt:
            if (!Manager()->CheckSkinParam(skinId)) return false;
            Unlock(*entry);
            return true;
    }
    // Reached when the row's unlockType matches none of the cases.
    return false;
}

// Skips the price and the condition, and reports again even when the skin was already unlocked.
void UnlockGuideSkin() {
    const int id = ConfigMgr::Instance().settingConfig.GuideSkinID;
    SkinLockData* entry = LockData(id);
    if (!entry) {
        GameFrame::CLog::Error("Proj_pemto: 引导皮肤没有解锁记录 " + std::to_string(id));
        return;
    }
    entry->isUnlock = true;
    ReportSkinState(id);
}

void ReportSkinState(int skinId) {
    const Proj_pemto::SkinConfig* row = Row(skinId);
    auto mgr = Manager();
    if (!row || !mgr) return;
    int count = 0;
    for (const auto& [id, entry] : mgr->playerSkinData) {
        const Proj_pemto::SkinConfig* other = Row(id);
        // Counts only skins of the same kind whose row has isLock equal to 1. With three unlocked
        // skins of a kind, one of them with isLock 0, the event name ends in 2.
        if (other && other->skinType == row->skinType && other->isLock == 1 && entry.isUnlock) ++count;
    }
    const char* prefix = nullptr;
    const char* text = nullptr;
    switch (static_cast<SkinType>(row->skinType)) {
        case SkinType::Ball: prefix = ReportKey::Day0_BallUse_n; text = "上报: 皮肤 解锁了材质: "; break;
        case SkinType::Topic: prefix = ReportKey::Day0_TableUse_n; text = "上报: 皮肤 解锁了桌子: "; break;
        case SkinType::Picture: prefix = ReportKey::Day0_PictureUse_n; text = "上报: 皮肤 解锁了图案: "; break;
        case SkinType::SuperBall: prefix = ReportKey::Day0_SuperBallUse_n; text = "上报: 皮肤 解锁了超级球: "; break;
    }
    // A skinType outside the four kinds leaves both strings null, so nothing is sent.
    if (!prefix) return;
    ReportManager::ReportEvent(prefix + std::to_string(count), 0, false);
    GameFrame::CLog::Log(text + std::to_string(count));
}

}  // namespace Proj_pemto::Skin::SkinRules
