/*
 * Builds the red packet cells and carries a watched video through to added energy. Init sets each
 * cell opened, openable or locked from the travel model's redNum. A press goes from
 * btnGetERP_Click to the video service and comes back in VideoCallBack, which calls onClick; the
 * window's ClickERPItem has the model add the energy, sends a message so that the travel window
 * redraws, and makes the next cell openable. After that the cell marks itself opened and redraws.
 */
#include "games/gearloft/ui/travel/EnergyRedPacketUI.h"
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include "engine/cs/Format.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/widgets/UIExtension.h"
#include "sdk/bridge/PLXSDKManager.h"
#include "sdk/services/AdsManager.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"

namespace Proj_Gearloft::UI::MainMenu {

using GameFrame::SDKExtension;
using GameFrame::SDKOpenFunction;
using namespace TravelKit;

// ---------------------------------------------------------------- cell

void EnergyRedPacketItem::InitializeComponent() {
    imgERPItemBg = Get<engine::UI::Image>("imgERPItemBg");
    textERPAddInfo = Get<engine::UI::Text>("textERPAddInfo");
    imgRedPacketIcon = Get<engine::UI::Image>("imgRedPacketIcon");
    btnGetERP = Get<engine::UI::Button>("btnGetERP");
    btnGetERPForNotAD = Get<engine::UI::Button>("btnGetERPForNotAD");
    textGetERPAD = Get<engine::UI::Text>("textGetERPAD");
    textGetERP = Get<engine::UI::Text>("textGetERP");
    // SetData overwrites this label with the formatted amount, so its format key is taken first
    // and kept.
    addInfoKey_ = LangKey(textERPAddInfo);
}

void EnergyRedPacketItem::Initialize() {
    std::weak_ptr<EnergyRedPacketItem> weak = weak_from_this();
    for (const auto& button : {btnGetERP, btnGetERPForNotAD}) {
        if (!button) continue;
        button->onClick += [weak] {
            if (auto self = weak.lock()) self->btnGetERP_Click();
        };
    }
    travelMag = GameFrame::DataManagerPool::Instance().GetModel<TravelManager>();
}

void EnergyRedPacketItem::SetData(int32_t id, int32_t packetState) {
    Id = id;
    // The last packet has its own amount: with a redPacketCount of 5, ids 0 to 3 give redPackageAD
    // and id 4 gives redPackage.
    if (travelMag) energyValue = id == travelMag->redPacketCount - 1 ? travelMag->redPackage : travelMag->redPackageAD;
    state = packetState;
    SetText(textERPAddInfo, Format(addInfoKey_, energyValue));
    Refresh();
}

void EnergyRedPacketItem::EnergyRedPacketItem_Get(const engine::BoxArray*) {
    state = 1;
    Refresh();
}

void EnergyRedPacketItem::Refresh() {
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    switch (state) {
        case 3:
            if (imgRedPacketIcon) imgRedPacketIcon->SetColor(grey);
            GameFrame::UIExtension::SetGray(btnGetERP, true);
            SetGrey(textGetERP);
            SetGrey(textGetERPAD);
            break;
        // The button of an opened packet is destroyed, so this cell cannot be made openable again.
        // The return skips the ads test below, which could switch btnGetERPForNotAD back on.
        case 2:
            if (btnGetERP) engine::GameObject::Destroy(btnGetERP->gameObject());
            SetActive(btnGetERPForNotAD, false);
            return;
        case 1:
            if (imgRedPacketIcon) imgRedPacketIcon->SetColor(engine::Color::white());
            GameFrame::UIExtension::SetGray(btnGetERP, false);
            SetDefaultColor(textGetERP);
            if (btnGetERP) SDKExtension::BindFunctionBtn(SDKOpenFunction::AdsVideo, {btnGetERP});
            if (auto sdk = GameFrame::PLXSDKManager::Instance()) sdk->CheckVideoIsReady();
            break;
        default:
            return;
    }
    if (!SDKExtension::IsOpen(SDKOpenFunction::AdsVideo)) {
        SetActive(btnGetERPForNotAD, true);
        SetGrey(textGetERPAD);
    }
}

void EnergyRedPacketItem::btnGetERP_Click() {
    if (state == 3) {
        Tip(langEnergypackNot);
        return;
    }
    if (state != 1) return;
    if (!SDKExtension::IsOpen(SDKOpenFunction::AdsVideo)) {
        Tip(langADNotReady);
        return;
    }
    if (videoPending || !SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) return;
    auto ads = GameFrame::AdsManager::Instance();
    if (!ads) return;
    // Set before the call, because VideoCallBack drops an answer that finds no pending press, and
    // the answer could come while ShowVide is still running.
    videoPending = true;
    std::weak_ptr<EnergyRedPacketItem> weak = weak_from_this();
    ads->ShowVide(GameFrame::VideFlag::Flag1, [weak](const std::string& flag, bool isOver) {
        if (auto self = weak.lock()) self->VideoCallBack(flag, isOver);
    });
}

void EnergyRedPacketItem::VideoCallBack(const std::string&, bool isOver) {
    // One answer per press, and only for the packet that is still the openable one.
    if (!videoPending) return;
    // Cleared before the other tests, so a video broken off early leaves the packet in state 1 and
    // open to another press.
    videoPending = false;
    if (!isOver || state != 1 || m_isDispose) return;
    // redNum is the index of the next packet to open: with redNum at 2 only the cell with Id 2
    // passes. An answer for a packet the model has moved past pays nothing.
    if (travelMag && travelMag->data.redNum != Id) {
        GameFrame::CLog::Warning("体力红包" + std::to_string(Id) + "已不是可打开的红包");
        return;
    }
    if (onClick) onClick(Id);
    state = 2;
    Player::PlayerControl::I().AddRedPacketCount();
    Player::PlayerControl::I().AddADClickCount();
    Refresh();
}

void EnergyRedPacketItem::Dispose() {
    onClick = nullptr;
    BaseItem::Dispose();
}

// ---------------------------------------------------------------- window

void EnergyRedPacketUI::InitializeComponent() {
    objERPArea = Get("objERPArea");
    objERPGroup = Get("objERPGroup");
    EnergyRedPacketItemTemplate = Get("EnergyRedPacketItem");
    btnERPBack = Get<engine::UI::Button>("btnERPBack");
    DesBtn = Get<engine::UI::Button>("DesBtn");
    textERPTitle = Get<engine::UI::Text>("textERPTitle");
}

void EnergyRedPacketUI::Initialize() {
    Sound(AudioDefine::NotRewardUI_Open);
    if (btnERPBack) {
        std::weak_ptr<BaseUI> weak = weak_from_this();
        btnERPBack->onClick += [weak] {
            Sound(AudioDefine::Btn_Back);
            if (auto self = weak.lock()) self->CloseSelf();
        };
    }
    travelMag = GameFrame::DataManagerPool::Instance().GetModel<TravelManager>();
    Init();
}

void EnergyRedPacketUI::Init() {
    if (!travelMag) {
        GameFrame::CLog::Error("体力红包: 没有旅行数据");
        return;
    }
    redPacketNum = travelMag->data.redNum;
    // The window owns the cells through ERPItems, so the cells' callbacks hold it weakly; a strong
    // pointer would form a cycle and neither would be freed.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    for (int32_t i = 0; i < travelMag->redPacketCount; ++i) {
        auto cell = std::make_shared<EnergyRedPacketItem>();
        if (EnergyRedPacketItemTemplate && objERPGroup) {
            cell->Instantiate(EnergyRedPacketItemTemplate, objERPGroup->transform());
            if (cell->viewObject) cell->viewObject->SetActive(true);
        }
        cell->onClick = [weak](int32_t id) {
            if (auto self = std::static_pointer_cast<EnergyRedPacketUI>(weak.lock())) self->ClickERPItem(id);
        };
        // With redNum 2 and five packets, cells 0 and 1 are opened, 2 is openable, 3 and 4 are
        // locked. With redNum 5 no cell is openable.
        cell->SetData(i, i < redPacketNum ? 2 : (i == redPacketNum ? 1 : 3));
        ERPItems.push_back(cell);
    }
    if (redPacketNum >= travelMag->redPacketCount) {
        Report("Day0_Travel_Show_AdNon");
        GameFrame::CLog::Log("上报:打开红包弹窗时，若所有红包已打开");
    } else if (SDKExtension::IsOpen(SDKOpenFunction::VideoIsReady)) {
        Report("Day0_Travel_Show_Red" + std::to_string(redPacketNum));
        GameFrame::CLog::Log("上报:打开红包弹窗时，若可获取广告，且当前已打开红包数量为" + std::to_string(redPacketNum));
    } else {
        Report("Day0_Travel_Show_AdDis");
        GameFrame::CLog::Log("上报:打开红包弹窗时，若无法获取广告");
    }
}

bool EnergyRedPacketUI::ClickERPItem(int32_t) {
    // Nothing changes here unless the model grants the energy. The message goes out after AddPower
    // because Travel_ChangeEnergyUI reads the energy from the model again.
    if (!travelMag || !travelMag->AddPower()) return false;
    GameFrame::MsgDispatcher::SendMessage("Travel_ChangeEnergyUI", engine::BoxArray{});
    redPacketNum += 1;
    if (redPacketNum < static_cast<int32_t>(ERPItems.size())) {
        auto& next = ERPItems[static_cast<size_t>(redPacketNum)];
        next->state = 1;
        next->Refresh();
    }
    // The reported number is the zero-based index of the packet just opened: a count going from 2
    // to 3 reports 2 and unlocks cell 3. After the last packet there is no next cell.
    const int32_t opened = redPacketNum - 1;
    Report("Day0_Travel_Click_Red" + std::to_string(opened));
    GameFrame::CLog::Log(engine::cs::Format("上报:点击红包弹窗的第{0}个红包的视频按钮并正常播放时", opened));
    return true;
}

void EnergyRedPacketUI::CloseBefore() {
    BaseUI::CloseBefore();
    CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(textERPTitle));
}

void EnergyRedPacketUI::Dispose() {
    // A cell can outlive ERPItems while its VideoCallBack holds it, so the callback is cut before
    // the vector drops it.
    for (auto& cell : ERPItems) {
        if (cell) cell->onClick = nullptr;
    }
    ERPItems.clear();
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::EnergyRedPacketItem)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::EnergyRedPacketUI)
