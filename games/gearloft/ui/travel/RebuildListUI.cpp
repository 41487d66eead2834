/*
 * Builds the map list window, with one page of normal maps and one of legend maps, and runs the
 * cells in it. Build makes a cell for each row of the page's table; a cell then redraws itself
 * from MapControl whenever an info event arrives, and updates its countdown on a time event.
 * Presses go to MapControl or ItemsControl and do not redraw the cell themselves. Window and cells
 * register listeners with their own address, so these must be removed before the objects are
 * freed.
 */
#include "games/gearloft/ui/travel/RebuildListUI.h"

#include "engine/cs/Format.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/time/TimeHelper.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigHelper.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/effect/UIEffect.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/ui/travel/MapPreviewUI.h"
#include "games/gearloft/ui/travel/TravelUiKit.h"
#include "games/gearloft/world/map/MapControl.h"

namespace Proj_Gearloft::UI::Rebuild {

using GameFrame::MsgDispatcher;
using namespace TravelKit;

namespace {

// U may be a base class of T, as the type the object is shared by need not be the class that owns
// the handler. The cast is unchecked, so the object must really be a T. The weak pointer keeps the
// button from holding its own window or cell alive.
template <class T, class U>
void Bind(const std::shared_ptr<U>& self, const engine::Ref<engine::UI::Button>& button, void (T::*handler)()) {
    if (!button) return;
    std::weak_ptr<U> weak = self;
    button->onClick += [weak, handler] {
        if (auto locked = weak.lock()) (static_cast<T*>(locked.get())->*handler)();
    };
}

void DestroyChildren(const engine::Ref<engine::GameObject>& parent) {
    if (!parent) return;
    for (const auto& child : GameFrame::UIExtension::GetChildrenTransform(parent)) {
        if (child) engine::GameObject::Destroy(child->gameObject());
    }
}

// Holding exactly the price is enough: 100 diamonds pay for a map that costs 100.
bool HasDiamonds(int32_t amount) { return Player::PlayerControl::I().Diamond() >= amount; }

}  // namespace

// ---------------------------------------------------------------- cell

void MapItem::InitializeComponent() {
    imgEffect = Get<engine::UI::Image>("imgEffect");
    textName = Get<engine::UI::Text>("textName");
    imgMap = Get<engine::UI::Image>("imgMap");
    imgUsed = Get("imgUsed");
    textRate = Get<engine::UI::Text>("textRate");
    btnMore = Get<engine::UI::Button>("btnMore");
    objUsedNormal = Get("objUsedNormal");
    objUseNormal = Get("objUseNormal");
    btnUseNormal = Get<engine::UI::Button>("btnUseNormal");
    objLock = Get("objLock");
    objCondition = Get("objCondition");
    btnBuild = Get<engine::UI::Button>("btnBuild");
    ConditionItemTemplate = Get("ConditionItem");
    objUsedjLegend = Get("objUsedjLegend");
    objPayDiamond = Get("objPayDiamond");
    btnPayDiamond = Get<engine::UI::Button>("btnPayDiamond");
    textPayDiamond = Get<engine::UI::Text>("textPayDiamond");
    objUseDiamond = Get("objUseDiamond");
    btnUseDiamond = Get<engine::UI::Button>("btnUseDiamond");
    textUseTime = Get<engine::UI::Text>("textUseTime");
    objPayMoney = Get("objPayMoney");
    btnPayMoney = Get<engine::UI::Button>("btnPayMoney");
    textPayMoney = Get<engine::UI::Text>("textPayMoney");
    btnjUseLegend = Get<engine::UI::Button>("btnjUseLegend");
    textUsedLegend = Get<engine::UI::Text>("textUsedLegend");
    textDiamondTime = Get<engine::UI::Text>("textDiamondTime");
    textPayTime = Get<engine::UI::Text>("textPayTime");
    textUseDiamond = Get<engine::UI::Text>("textUseDiamond");
    // The template row stays out of the layout.
    SetActive(ConditionItemTemplate, false);
}

void MapItem::Initialize() {
    auto self = shared_from_this();
    Bind(self, btnMore, &MapItem::btnMore_Click);
    Bind(self, btnUseNormal, &MapItem::UseMap_Click);
    Bind(self, btnBuild, &MapItem::btnBuild_Click);
    Bind(self, btnPayDiamond, &MapItem::btnPayDiamond_Click);
    Bind(self, btnPayMoney, &MapItem::btnPayMoney_Click);
    Bind(self, btnjUseLegend, &MapItem::UseMap_Click);
    Bind(self, btnUseDiamond, &MapItem::UseMap_Click);
    Listen(true);
}

// The flag makes repeated calls harmless, so a cell is never registered twice. Removal builds its
// handlers from the same object and methods as the registration, since that pair is what
// identifies them.
void MapItem::Listen(bool add) {
    if (add == listening_) return;
    listening_ = add;
    MsgDispatcher::EventHandler time(this, &MapItem::RefreshMapTime);
    MsgDispatcher::EventHandler info(this, &MapItem::RefreshInfo);
    if (add) {
        MsgDispatcher::AddEventListener("Rebuild_RefreshMapTime", time);
        MsgDispatcher::AddEventListener("Rebuild_RefreshMapInfo", info);
    } else {
        MsgDispatcher::RemoveEventListener("Rebuild_RefreshMapTime", time);
        MsgDispatcher::RemoveEventListener("Rebuild_RefreshMapInfo", info);
    }
}

void MapItem::SetData(int32_t id) {
    mapId = id;
    config = MapHelper::GetRebuildMap(id);
    // Without a config row the cell stays as instantiated, and RefreshInfo leaves early for the
    // same reason.
    if (!config) return;
    GameFrame::UIExtension::SetTexturesSprite(imgMap, config->img, false);
    GameFrame::UIExtension::SetTexturesSprite(imgEffect, config->effectImgName, false);
    SetText(textRate, Format(langRate, config->rate / 100));
    SetText(textName, config->mapName.Value());
    RefreshInfo();
}

// Resets the cell to a blank state, so that the refresh that follows has to switch on just what
// its state needs. The condition rows are disposed as well: RefreshNormalMap makes three new ones
// each time, and they would pile up under objCondition otherwise.
void MapItem::CloseAll() {
    for (const auto& go : {imgUsed, objUsedNormal, objUseNormal, objLock, objUsedjLegend, objPayDiamond, objUseDiamond,
                           objPayMoney}) {
        SetActive(go, false);
    }
    SetActive(btnjUseLegend, false);
    SetActive(textUsedLegend, false);
    SetActive(btnUseDiamond, false);
    SetActive(textUseTime, false);
    SetActive(textUseDiamond, false);
    if (!conditionItems.empty()) {
        for (auto& row : conditionItems) {
            if (row) row->Dispose();
        }
        conditionItems.clear();
    }
}

// Runs from SetData and on each info event. A map whose type is neither 1 nor 2 stays blank after
// CloseAll.
void MapItem::RefreshInfo(const engine::BoxArray*) {
    if (!config) return;
    CloseAll();
    if (config->type == 2) {
        RefreshLegendMap();
    } else if (config->type == 1) {
        RefreshNormalMap();
    }
}

// M is the furthest map reached and U the one in use. With M = 3 and U = 2, maps 1 and 3 offer the
// use button, map 2 is marked as used, map 4 shows the lock with its conditions, and maps from 5
// on show none of these.
void MapItem::RefreshNormalMap() {
    const int32_t M = MapControl::I().MapId();
    const int32_t U = MapControl::I().UseMapId();
    if (mapId <= M) {
        if (mapId == U) {
            SetActive(imgUsed, true);
            SetActive(objUsedNormal, true);
        } else {
            SetActive(objUseNormal, true);
        }
        return;
    }
    if (mapId != M + 1) return;
    // Grey is a picture of the moment of drawing. btnBuild_Click checks the conditions again, as
    // they may have changed since.
    GameFrame::UIExtension::SetGray(btnBuild, !MapControl::I().CheckReBuild(mapId));
    SetActive(objLock, true);
    for (int32_t i = 0; i < 3; ++i) {
        auto row = std::make_shared<ConditionItem>();
        if (ConditionItemTemplate && objCondition) {
            row->Instantiate(ConditionItemTemplate, objCondition->transform());
            if (row->viewObject) row->viewObject->SetActive(true);
        }
        // The index picks both the title and the value compared: 0 for car shows, 1 for gold, 2
        // for stock. The order of titleArray must match this.
        row->SetData(i, titleArray[static_cast<size_t>(i)], mapId);
        row->Refresh();
        conditionItems.push_back(row);
    }
}

// Draws one of three states: unlocked for good, in use for a limited time, or not owned. The last
// two both keep the money offer, so a player with time left can still buy the map for good.
// Without a legend entry the cell stays blank.
void MapItem::RefreshLegendMap() {
    const int32_t U = MapControl::I().UseMapId();
    auto& legends = MapControl::I().LegendMapDatas;
    auto it = legends.find(mapId);
    if (it == legends.end() || !it->second) return;
    const LegendMapData& legend = *it->second;
    if (legend.unlock) {
        SetActive(objUsedjLegend, true);
        SetActive(btnjUseLegend, mapId != U);
        SetActive(textUsedLegend, mapId == U);
    } else {
        if (legend.time > 0) {
            // Fills the countdown at once, so the label does not show old text until the next time
            // event.
            RefreshMapTime();
            SetActive(btnUseDiamond, mapId != U);
            SetActive(textUseDiamond, mapId == U);
            SetActive(objUseDiamond, true);
            SetActive(textUseTime, true);
        } else {
            GameFrame::UIExtension::SetGray(btnPayDiamond, !HasDiamonds(config->diamond));
            SetText(textPayDiamond, std::to_string(config->diamond));
            SetText(textDiamondTime, Format("GL.build.Legendtime", Format("GL.build.limitTime", config->limitTime)));
            SetActive(objPayDiamond, true);
        }
        SetText(textPayTime, Format("GL.build.Legendtime", Text("GL.build.forever")));
        SetText(textPayMoney, ConfigHelper::GetPrice(config->productId));
        SetActive(objPayMoney, true);
    }
    SetActive(imgUsed, mapId == U);
    // Has to come after the branches above, because it overrides the money offer they may have
    // switched on when in-app purchases are not supported.
    if (!GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::isSupportIap)) SetActive(objPayMoney, false);
}

// Changes the countdown text alone; the switch from the use button back to the diamond offer needs
// RefreshInfo. Cells without a legend entry also receive the event and leave here. Negative time
// shows as zero and fractions are cut off, so 59.9 seconds reads as 59.
void MapItem::RefreshMapTime(const engine::BoxArray*) {
    auto& legends = MapControl::I().LegendMapDatas;
    auto it = legends.find(mapId);
    if (it == legends.end() || !it->second) return;
    const double left = it->second->time > 0 ? it->second->time : 0.0;
    SetText(textUseTime, Format("GL.Sell.TimeDown", GameFrame::TimeHelper::ToHHMMSS(static_cast<int32_t>(left))));
}

void MapItem::btnMore_Click() {
    Sound(AudioDefine::Normal_Btn);
    // MapPreviewUI reads this as argument 0 of type int32_t, so position and type must stay in
    // step with its Initialize.
    if (auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->Show<MapPreviewUI>({engine::Box(mapId)});
}

// Serves the use buttons of normal, unlocked legend and limited-time maps. SelectMap takes no id,
// so the choice is stored on the manager before the call.
void MapItem::UseMap_Click() {
    Sound(AudioDefine::Normal_Btn);
    auto& maps = MapControl::I();
    if (!maps.mapManager) return;
    maps.mapManager->SetUseMapId(mapId);
    maps.SelectMap();
}

void MapItem::btnBuild_Click() {
    Sound(AudioDefine::Normal_Btn);
    auto& maps = MapControl::I();
    // Only the next map can be reached, and only while its needs are met now.
    if (mapId == maps.MapId() + 1 && maps.CheckReBuild(mapId)) {
        // Rebuild takes no map id; the check above is what ties the move to this cell's map. The
        // start sound plays only when Rebuild reports success.
        if (maps.Rebuild()) Sound(AudioDefine::ReBuild_Start);
    } else {
        Tip("GL.Tips.MapNotEnough");
    }
}

void MapItem::btnPayDiamond_Click() {
    Sound(AudioDefine::Normal_Btn);
    if (!config) return;
    // Checked at the press, since the balance may have changed after the button was last greyed or
    // cleared.
    if (HasDiamonds(config->diamond)) {
        MapControl::I().DiamondPayMap(mapId);
    } else {
        Tip("GL.VirtualCurrency.NotFully.Diamond");
    }
}

// The config names a store product while BuyItem expects an item id, so the product is first
// resolved to its item. If none matches, the purchase stops with a log entry.
void MapItem::btnPayMoney_Click() {
    if (!config) return;
    auto item = ItemsControl::I().GetItemConfigByProductId(config->productId);
    if (!item) {
        GameFrame::CLog::Error("地图商品[" + config->productId + "]没有对应的物品");
        return;
    }
    ItemsControl::I().BuyItem(item->id, engine::Box());
}

// The listeners point at this cell by address, so they are removed here, before the cell can be
// freed. Anyone who drops a cell must call Dispose first, as DisposeCells does.
void MapItem::Dispose() {
    for (auto& row : conditionItems) {
        if (row) row->Dispose();
    }
    conditionItems.clear();
    Listen(false);
    BaseItem::Dispose();
}

// ---------------------------------------------------------------- window

void RebuildListUI::InitializeComponent() {
    btnNormal = Get<engine::UI::Button>("btnNormal");
    btnLegend = Get<engine::UI::Button>("btnLegend");
    textNow = Get<engine::UI::Text>("textNow");
    svMaps = Get<engine::UI::ScrollRect>("svMaps");
    // Kept as a RectTransform because Build scrolls the list through its anchored position.
    if (auto content = Get("Content")) Content = content->transform().As<engine::RectTransform>();
    MapItemTemplate = Get("MapItem");
    btnClose = Get<engine::UI::Button>("btnClose");
    DesBtn = Get<engine::UI::Button>("DesBtn");
}

// The first page is built here, while the tab buttons get their handlers later, in OpenLater.
void RebuildListUI::Initialize() {
    MsgDispatcher::AddEventListener("Rebuild_RefreshMapListRate", MsgDispatcher::EventHandler(this, &RebuildListUI::RefreshRate));
    Sound(AudioDefine::NotRewardUI_Open);
    RefreshNormalMap();
    if (svMaps) UIEffect::I().TagEffect(svMaps->transform());
}

// Handlers are added to onClick, not replaced, so a second run on the same window would make each
// press act twice.
void RebuildListUI::OpenLater() {
    BaseUI::OpenLater();
    if (DesBtn) {
        DesBtn->gameObject()->SetActive(true);
        DesBtn->onClick += [] { OpenHelp("RebuildListUI"); };
    }
    auto self = std::static_pointer_cast<RebuildListUI>(shared_from_this());
    if (btnClose) {
        std::weak_ptr<RebuildListUI> weak = self;
        btnClose->onClick += [weak] {
            Sound(AudioDefine::Btn_Back);
            if (auto locked = weak.lock()) locked->CloseSelf();
        };
    }
    Bind(self, btnNormal, &RebuildListUI::RefreshNormalMap);
    Bind(self, btnLegend, &RebuildListUI::RefreshLegendMap);
}

// The combined rate is a fraction: 1.5 is shown as 150%.
void RebuildListUI::RefreshRate(const engine::BoxArray*) {
    SetText(textNow, Format("GL.Word.RateNow", engine::cs::Format("{0}", MapControl::I().AllMapRate() * 100.0f) + "%"));
}

// Clearing the list makes a second call harmless, which matters because both CloseBefore and
// Dispose come here.
void RebuildListUI::DisposeCells() {
    for (auto& cell : maps) {
        if (cell) cell->Dispose();
    }
    maps.clear();
}

void RebuildListUI::Build(int32_t page) {
    RefreshRate();
    // Pressing the tab of the current page refreshes its cells in place. It keeps the scroll
    // position and skips the sound, the report and the rebuild.
    if (pageNum == page) {
        for (auto& cell : maps) {
            if (cell) cell->Refresh();
        }
        return;
    }
    Sound(AudioDefine::Normal_Btn);
    if (page == 2) Report("Day0_Map_Show");
    pageNum = page;
    auto mark = [](const engine::Ref<engine::UI::Button>& tab, bool on) {
        if (!tab) return;
        if (auto image = tab->transform()->Find("Image")) {
            // Disables the Image component, not its object, so the tab's other parts stay visible.
            if (auto graphic = image->gameObject()->GetComponent<engine::UI::Image>()) graphic->SetEnabled(on);
        }
    };
    mark(btnNormal, page == 1);
    mark(btnLegend, page == 2);
    // The cells go before their parent's children are destroyed, so they stop listening before
    // their views disappear. DestroyChildren then removes whatever is still under Content.
    DisposeCells();
    if (Content) DestroyChildren(Content->gameObject());
    const auto& table = page == 1 ? ConfigMgr::Instance().normalMap : ConfigMgr::Instance().legendMap;
    for (const auto& [id, row] : table) {
        auto cell = std::make_shared<MapItem>();
        if (MapItemTemplate && Content) {
            // The view comes first because SetData writes into its texts and images.
            cell->Instantiate(MapItemTemplate, Content);
            if (cell->viewObject) cell->viewObject->SetActive(true);
        }
        cell->SetData(id);
        maps.push_back(cell);
    }
    if (page == 1 && Content) {
        const int32_t M = MapControl::I().MapId();
        // Scrolls further down for each map reached, toward the next one to unlock. With M = 3 the
        // offset is 3 * 266.24 + 30 = 828.72; with M = 0 the list stays at the top. The legend
        // page leaves the position as it is.
        const float spacing = M >= 1 ? static_cast<float>(M) * 10.0f : 0.0f;
        Content->SetAnchoredPosition(engine::Vector2(0, static_cast<float>(M) * 266.24f + spacing));
    }
}

void RebuildListUI::RefreshNormalMap() { Build(1); }

void RebuildListUI::RefreshLegendMap() { Build(2); }

// Cells and the rate listener are dropped when closing starts, so later events no longer reach a
// window on its way out.
void RebuildListUI::CloseBefore() {
    BaseUI::CloseBefore();
    DisposeCells();
    MsgDispatcher::RemoveEventListener("Rebuild_RefreshMapListRate", MsgDispatcher::EventHandler(this, &RebuildListUI::RefreshRate));
}

// After a normal close this repeats the cleanup of CloseBefore, with the cell list already empty.
void RebuildListUI::Dispose() {
    // Torn down without a close (leaving the game): the listener and cells go too.
    DisposeCells();
    MsgDispatcher::RemoveEventListener("Rebuild_RefreshMapListRate", MsgDispatcher::EventHandler(this, &RebuildListUI::RefreshRate));
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::Rebuild

REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::MapItem)
REFLECT_DEFINE(::Proj_Gearloft::UI::Rebuild::RebuildListUI)
