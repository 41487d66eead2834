/*
 * Looks the item up in the item table and applies it by type: undo steps and coins go to
 * LevelControl, skins to SkinControl. A rejected grant logs and returns before any state is
 * changed, and the refresh message goes out only after a successful one. Coins and skins are saved
 * at once, while the undo count is just raised in memory.
 */
#include "games/dwpuzzle/ItemGrant.h"

#include <algorithm>
#include <limits>

#include "engine/cs/Parse.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/Consts.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"

namespace DwPuzzle {

using GameFrame::CLog;

bool ItemGrant::Grant(int itemId, const std::string& param) {
    const auto& items = ConfigMgr::Instance().dicItem;
    auto it = items.find(itemId);
    if (it == items.end() || !it->second) {
        CLog::Error("DwPuzzle: 道具表没有这个道具：", itemId);
        return false;
    }
    const ItemConfig& item = *it->second;
    int32_t amount = 0;
    const bool counted = item.itemType != static_cast<int>(UtilityConst::ItemType::Skin);
    // Skins skip the parse altogether, so their parameter may be empty or not a number.
    if (counted && (!engine::cs::TryParseInt(param, amount) || amount < 1)) {
        CLog::Error("DwPuzzle: 道具数量无效：" + param);
        return false;
    }
    auto& level = LevelControl::I();
    switch (static_cast<UtilityConst::ItemType>(item.itemType)) {
        case UtilityConst::ItemType::Revoca:
            // Added in 64 bits and capped, so a count near the 32-bit maximum stops there and does
            // not wrap to a negative one.
            level.curRevoNum = static_cast<int>(
                std::min<int64_t>(static_cast<int64_t>(level.curRevoNum) + amount, std::numeric_limits<int32_t>::max()));
            break;
        case UtilityConst::ItemType::Coin:
            level.AddCoinNum(amount);
            level.SaveNow();
            break;
        case UtilityConst::ItemType::Skin: {
            const bool cup = item.typeParam == static_cast<int>(UtilityConst::SkinType::Cup);
            const auto& s = ConfigMgr::Instance().Setting();
            if (item.itemParam < 1 || item.itemParam > (cup ? s.cupSkinNum : s.bgskinNum)) {
                CLog::Error("DwPuzzle: 道具的皮肤编号超出范围：", item.itemParam);
                return false;
            }
            auto& skins = SkinControl::I();
            // The hundreds tell the kind of skin: cup skin 3 is 203, background skin 3 is 103.
            const int id = (cup ? 200 : 100) + item.itemParam;
            // A skin already unlocked is not listed twice, yet the grant still succeeds.
            if (std::find(skins.unlockSkinIds.begin(), skins.unlockSkinIds.end(), id) == skins.unlockSkinIds.end()) {
                skins.unlockSkinIds.push_back(id);
            }
            skins.SaveNow();
            break;
        }
        default:
            CLog::Error("DwPuzzle: 道具类型未知：", item.itemType);
            return false;
    }
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::MainFunUI_RefreshLevelInfo);
    return true;
}

}  // namespace DwPuzzle
