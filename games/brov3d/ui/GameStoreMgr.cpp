/*
 * Loads the shop rows and carries out a purchase from the row it is handed. TryShop goes in a
 * fixed order: goods type, payment, delivery, save, reports, tip. Both refusals come before
 * anything is delivered.
 */
#include "games/brov3d/ui/GameStoreMgr.h"

#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/board/GameUIMgr.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/game/ADCtr.h"
#include "games/brov3d/game/ConfigMgr.h"
#include "games/brov3d/game/GameConstants.h"
#include "games/brov3d/game/LogText.h"
#include "games/brov3d/game/PlayerDataCtr.h"

namespace Proj_Brov3D {

void GameStoreMgr::OnInit() {
    // Cleared first so that a second OnInit does not list each row twice.
    GameStoreConfigs.clear();
    for (const auto& [id, row] : ConfigMgr::Instance().dicShop) GameStoreConfigs.push_back(row);
    if (GameStoreConfigs.empty())
        GameFrame::CLog::LogByColor(engine::Color::yellow(), engine::cs::Format("GameStoreMgr->OnInit->商城初始化异常:{0}", 0));
}

bool GameStoreMgr::TryShop(const ShopConfig& shop) {
    auto& player = PlayerDataCtr::I();
    // Tested before the coins are taken: a row of type 5 is refused at no cost to the player.
    if (shop.ShopType < 1 || shop.ShopType > 4) {
        GameFrame::CLog::LogByColor(engine::Color::yellow(), Cat("未知的商品类型:", shop.ShopType));
        return false;
    }
    if (!player.TrySpendCoin(shop.ShopPrice, true)) {
        GameUIMgr::I().ShowTip(LangEnumBrov::UI_Tip1);
        return false;
    }
    std::string name;
    // A negative count in the table becomes 0, so a purchase can't take props away.
    const int count = std::max(0, shop.ShopCount);
    switch (shop.ShopType) {
        case 1:
            PropsMgr::I().AddProp(GameProps::UnDo, count);
            name = "Back";
            break;
        case 2:
            PropsMgr::I().AddProp(GameProps::Answer, count);
            name = "Find";
            break;
        case 3:
            PropsMgr::I().AddProp(GameProps::Refresh, count);
            name = "Refresh";
            break;
        // Only type 4 gets here, because the range check above lets through 1 to 4. It adds a
        // single battle ticket.
        default:
            player.SetBattleTicket(player.BattleModeTicket() + 1);
            break;
    }
    player.Save();
    ADCtr::I().ReportEvent(engine::cs::Format(ReportEvents::Buy_Prop_times, name, shop.ShopCount));
    ADCtr::I().ReportOnceEvent(engine::cs::Format(ReportEvents::Buy_Prop_people, name, shop.ShopCount));
    GameUIMgr::I().ShowTip(LangEnumBrov::UI_Store_ShopSuc);
    return true;
}

}  // namespace Proj_Brov3D
