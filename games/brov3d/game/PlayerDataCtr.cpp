#include "games/brov3d/game/PlayerDataCtr.h"

#include <algorithm>

#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/resources/json/Json.h"
#include "games/brov3d/board/GameEnums.h"
#include "games/brov3d/board/GlobalEventType.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

void PlayerDataManager::OnSave() {
    SaveLocalData(GameFrame::Json::ToJson(data));
}

PlayerDataCtr::PlayerDataCtr() : model_(std::make_shared<PlayerDataManager>()) {
    NormalisePropLists(static_cast<int>(GameProps::None));
}

void PlayerDataCtr::OnInit() {
    model_->OnInit();
    NormalisePropLists(static_cast<int>(GameProps::None));
}

void PlayerDataCtr::NormalisePropLists(int count) {
    auto& props = model_->data.PropsNum;
    auto& pre = model_->data.PrePropNum;
    if (static_cast<int>(props.size()) != count || static_cast<int>(pre.size()) != count) {
        if (!props.empty() || !pre.empty()) {
            CLog::LogByColor(engine::Color::yellow(), "道具列表长度不符,已补齐:", props.size(), pre.size(),
                             count);
        }
    }
    props.resize(static_cast<size_t>(count), -1);
    pre.resize(static_cast<size_t>(count), 0);
}

void PlayerDataCtr::AddOrSubCoin(int delta) {
    model_->data.CoinNum = std::max(0, model_->data.CoinNum + delta);
    Save();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::RefreshCoin);
}

void PlayerDataCtr::FinishGuideId(int id) {
    auto& ids = model_->data.GuideIds;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        CLog::LogByColor(engine::Color::yellow(), "重复解锁指引!!!");
        return;
    }
    ids.push_back(id);
    Save();
}

void PlayerDataCtr::SetBattleTicket(int value) {
    model_->data.BattleTicket = std::max(0, value);
    Save();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::RefreshBattleTicket);
}

void PlayerDataCtr::UseBattleTicket(int count) {
    model_->data.BattleTicket = std::max(0, model_->data.BattleTicket - count);
    Save();
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::RefreshBattleTicket);
}

void PlayerDataCtr::Save() {
    model_->OnSave();
}

}  // namespace Proj_Brov3D
