/*
 * Runs the two car popups as a chain that hands one car along. The quality popup ends through its
 * per-frame CD, its button or a touch, and its close action asks CarTypeControl for the car's next
 * series. The reach popup shows that series and asks the same question when it closes, until the
 * answer is -1. Both set isDestroy so that late callbacks do nothing, and Dispose gives back the
 * touch listeners and the update handle taken while opening.
 */
#include "games/gearloft/ui/car/CarPopups.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/input/InputManager.h"
#include "framework/kernel/log/CLog.h"
#include "games/gearloft/core/art/AudioDefine.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/report/ReportManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/ui/car/CarUiCommon.h"

namespace Proj_Gearloft::UI::MainMenu {

using namespace CarUi;

// Returns null for absent arguments, an index past the end or a box of another type. A shared
// state is handed on as the same object, so later changes to the car stay visible; a plain one is
// copied and stays as it was.
std::shared_ptr<CarTypeItemData> CarArgument(const std::optional<engine::BoxArray>& args, size_t index) {
    if (!args || index >= args->size()) return nullptr;
    const engine::Box& box = (*args)[index];
    if (const auto* shared = box.TryGet<std::shared_ptr<CarTypeItemData>>()) return *shared;
    if (const auto* plain = box.TryGet<CarTypeItemData>()) return std::make_shared<CarTypeItemData>(*plain);
    return nullptr;
}

namespace {

// Opens the reach popup of the car's next newly reached series, if any.
void AnnounceNextSeries(const std::shared_ptr<CarTypeItemData>& car) {
    if (!car) return;
    // -1 means no series is left to announce, which ends the chain. Otherwise the boxes must keep
    // this order, since CarFetterReachUI::Initialize reads the id at 0 and the car at 1.
    const int32_t next = CarTypeControl::I().ShowFetterReachUI(car);
    if (next == -1) return;
    if (auto ui = Windows()) ui->Show<CarFetterReachUI>({engine::Box(next), engine::Box(car)});
}

// The outlets both announcements share.
template <class Popup>
void BindFrame(Popup& popup) {
    // The popups declare these outlets separately, with no common base that holds them, so the
    // binding is a template and both classes must keep the same member names.
    popup.objAirborneSupplyArea = popup.Get("objAirborneSupplyArea");
    popup.imgAirborneSupplyBg = popup.Get("imgAirborneSupplyBg");
    popup.textClickToNext = popup.template Get<engine::UI::Text>("textClickToNext");
    popup.imgCarType = popup.template Get<engine::UI::Image>("imgCarType");
    popup.textCarTypeName = popup.template Get<engine::UI::Text>("textCarTypeName");
    popup.imgCarQualityIcon = popup.template Get<engine::UI::Image>("imgCarQualityIcon");
    popup.textAirborneSupplyTitle = popup.template Get<engine::UI::Text>("textAirborneSupplyTitle");
    popup.imgMask = popup.template Get<engine::UI::Image>("imgMask");
    popup.closeBtn = popup.template Get<engine::UI::Button>("closeBtn");
}

}  // namespace

// ---- CarQualityUpUI ----

void CarQualityUpUI::InitializeComponent() {
    BindFrame(*this);
    bgEffect = Get("bgEffect");
    objCarType = Get("objCarType");
}

void CarQualityUpUI::Initialize() {
    Sound(AudioDefine::RewardUI_Open);
    carDataCarChip = CarArgument(_args, 0);
    if (!carDataCarChip) {
        GameFrame::CLog::Error("CarQualityUpUI: 没有车型参数");
        // An empty state stands in for the missing car, so the code below can read carDataCarChip
        // without testing it.
        carDataCarChip = std::make_shared<CarTypeItemData>();
    }
    auto config = CarTypeControl::I().GetCarTypeConfigById(carDataCarChip->carId);
    if (config) SetCarIcon(imgCarType, config->icon, false);
    int32_t q = carDataCarChip->qualityId;
    // A car without a quality yet still needs an icon: it takes the first key of the quality
    // table, or 1 when the table is empty, which gives "iconATDQ_1".
    if (q == -1) {
        const auto& qualities = ConfigMgr::Instance().dicQuality;
        q = qualities.empty() ? 1 : qualities.begin()->first;
    }
    if (imgCarQualityIcon) GameFrame::UIExtension::SetSprite(imgCarQualityIcon, qualityIcon + std::to_string(q), "PublickIcon", true);
    if (textCarTypeName) textCarTypeName->SetText(config ? config->name.Value() : std::string());
    if (textAirborneSupplyTitle) textAirborneSupplyTitle->SetText(Text(carDataCarChip->qualityId == 1 ? UnLock : QualityUp));
    // The cast makes the text show a whole number, 5 at the start, rather than the float itself.
    if (textClickToNext) textClickToNext->SetText(Format(clickContinue, static_cast<int32_t>(closeTime)));
    auto self = std::static_pointer_cast<CarQualityUpUI>(shared_from_this());
    // The id is kept because Dispose needs it to take CD off the update loop again.
    handleId_ = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle(self, &CarQualityUpUI::CD));
}

void CarQualityUpUI::OpenLater() {
    // Closed before its opening finished: the touch listener would outlive the window.
    if (isDestroy) return;
    // The button's listener holds only a weak pointer, so it does not keep the window alive and
    // does nothing once the window is gone.
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (closeBtn) {
        closeBtn->onClick += [weak] {
            if (auto self = weak.lock()) self->CloseSelf();
        };
    }
    CloseAction = engine::Action<>(std::static_pointer_cast<CarQualityUpUI>(shared_from_this()), &CarQualityUpUI::closeAction);
    // One listener whatever the number of openings: Dispose removes one.
    const GameFrame::InputManager::OnTouchHandle close(this, &CarQualityUpUI::Close);
    GameFrame::InputManager::RemoveTouchEndListener(close);
    GameFrame::InputManager::AddTouchEndListener(close);
    ShowEffect();
}

void CarQualityUpUI::ShowEffect() {
    if (isDestroy) return;
    // The CarUi:: prefix is required: inside the class the plain name finds this member function,
    // which takes no arguments. A missing bgEffect gives a null transform, for which the helper
    // returns 0.
    effectId = CarUi::ShowEffect(30101, bgEffect ? bgEffect->transform() : engine::Ref<engine::Transform>());
    if (!objCarType) return;
    auto canvas = objCarType->GetOrAddComponent<engine::UI::Canvas>();
    // With overrideSorting set, the car's canvas is sorted by its own layer and order rather than
    // by those of the canvas around it.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 30;
    canvas->SetSortingLayerName("Top");
}

void CarQualityUpUI::Close(float, float) { CloseSelf(); }

void CarQualityUpUI::CloseSelf() {
    // The countdown, the button and a touch may all ask in one frame: the close runs once.
    if (isDestroy || closeRequested_) return;
    // Set before anything else runs, so a close asked for again from within closeAction or the
    // base class returns at the test above.
    closeRequested_ = true;
    // Closed before the close action was set: the announcement still follows.
    if (!CloseAction) closeAction();
    BaseUI::CloseSelf();
}

void CarQualityUpUI::closeAction() { AnnounceNextSeries(carDataCarChip); }

void CarQualityUpUI::CD() {
    if (isDestroy || closeRequested_) return;
    auto ui = Windows();
    // An open GuideUI holds the popup at zero; the first tick after the guide has gone closes it.
    const bool guideOpen = ui && ui->GetUI("GuideUI");
    if (closeTime <= 0 && !guideOpen) {
        if (textClickToNext) textClickToNext->SetText(Format(clickContinue, std::string("0")));
        CloseSelf();
        return;
    }
    second += engine::Time::deltaTime();
    if (second >= 1.0f) {
        // Only whole seconds are taken off and the rest is dropped. If a slow frame brings second
        // to 2.3, closeTime falls from 5 to 3 and the 0.3 is lost.
        closeTime -= static_cast<float>(static_cast<int32_t>(second));
        second = 0;
        // While the guide holds the popup, closeTime goes on below zero; the test keeps the text
        // at 0 instead of showing negative numbers.
        if (closeTime >= 0 && textClickToNext) textClickToNext->SetText(Format(clickContinue, static_cast<int32_t>(closeTime)));
    }
}

void CarQualityUpUI::CloseBefore() {
    BaseUI::CloseBefore();
    // From here on CD and ShowEffect return at once, so no new effect can start after the one
    // closed below.
    isDestroy = true;
    CloseEffect(effectId);
}

void CarQualityUpUI::Dispose() {
    isDestroy = true;
    // Removal works with a freshly built handle, so the object and method named here must match
    // those given in OpenLater.
    GameFrame::InputManager::RemoveTouchEndListener(GameFrame::InputManager::OnTouchHandle(this, &CarQualityUpUI::Close));
    if (handleId_ != -1) GameFrame::UpdateManager::RemoveHandleById(handleId_);
    // Back to -1, the mark for no handle, so a second Dispose does not remove the same id again.
    handleId_ = -1;
    CloseAction = engine::Action<>();
    BaseUI::Dispose();
}

// ---- objCarTypeItem ----

void objCarTypeItem::InitializeComponent() {
    imgCarType = Get<engine::UI::Image>("imgCarType");
    textCarTypeName = Get<engine::UI::Text>("textCarTypeName");
}

void objCarTypeItem::SetData(const std::shared_ptr<CarTypeConfig>& config) {
    carTypeConfig = config;
    Refresh();
}

void objCarTypeItem::Refresh() {
    if (!carTypeConfig) return;
    SetCarIcon(imgCarType, carTypeConfig->icon, false);
    if (textCarTypeName) textCarTypeName->SetText(carTypeConfig->name.Value());
    // The zero test keeps a repeated Refresh from stacking effects on one cell. ShowEffect also
    // returns 0 on failure, so the next Refresh tries again.
    if (effectId == 0 && viewNode) effectId = CarUi::ShowEffect(30102, viewNode);
}

void objCarTypeItem::Dispose() {
    onClick = nullptr;
    CloseEffect(effectId);
}

// ---- CarFetterReachUI ----

void CarFetterReachUI::InitializeComponent() {
    BindFrame(*this);
    fetterName = Get<engine::UI::Text>("fetterName");
    layout = Get("layout");
    fetterRate = Get<engine::UI::Text>("fetterRate");
    objCarTypeItem = Get("objCarTypeItem");
    FetterArea = Get("FetterArea");
    imgButton = Get<engine::UI::Button>("imgButton");
}

void CarFetterReachUI::Initialize() {
    Sound(AudioDefine::RewardUI_Open);
    isDestroy = false;
    fetterId = GetArg<int32_t>(0);
    carDataCarChip = CarArgument(_args, 1);
    // This popup reacts to a finger going down, whereas CarQualityUpUI reacts to one being lifted.
    GameFrame::InputManager::AddTouchBeginListener(GameFrame::InputManager::OnTouchHandle(this, &CarFetterReachUI::TouchBegin));
    BuildContent();
    if (auto update = GameFrame::UpdateManager::Instance()) {
        // The shared pointer turns into a weak one as it is passed, so the running countdown does
        // not keep the window alive.
        update->StartCoroutine(Countdown(std::static_pointer_cast<CarFetterReachUI>(shared_from_this())));
    }
}

void CarFetterReachUI::OpenLater() {
    std::weak_ptr<BaseUI> weak = weak_from_this();
    if (closeBtn) {
        closeBtn->onClick += [weak] {
            if (auto self = weak.lock()) self->CloseSelf();
        };
    }
}

void CarFetterReachUI::BuildContent() {
    itemDic.clear();
    const auto& series = ConfigMgr::Instance().carTypeDic;
    auto members = series.find(fetterId);
    // An unknown or empty series leaves the popup without cells, name or rate, and nothing is
    // reported.
    if (members == series.end() || members->second.empty()) return;
    for (const auto& [carId, config] : members->second) {
        // The prefix names the class; the plain name would find the member of this window, which
        // is the template object the cells are copied from.
        auto cell = std::make_shared<MainMenu::objCarTypeItem>();
        // Without the template or the layout the cell is still made and stored, but it has no
        // view; its Refresh tests each outlet before use.
        if (objCarTypeItem && layout) {
            cell->Instantiate(objCarTypeItem, layout->transform());
            SetActive(cell->viewObject, true);
        }
        cell->SetData(config);
        itemDic[carId] = cell;
    }
    const auto& rows = ConfigMgr::Instance().dicCarFetter;
    auto row = rows.find(fetterId);
    // The cells already stand at this point; a series without a row only loses its texts and the
    // progress report.
    if (row == rows.end() || !row->second) return;
    if (fetterName) fetterName->SetText(row->second->typeName.Value());
    if (fetterRate) fetterRate->SetText(Format("GL.CarFetterReachUI.Rate", row->second->typeRate));
    // The series id becomes part of the event name: series 3 reports "Day0_CarSeries_Progress_3".
    ReportManager::ReportEvent("Day0_CarSeries_Progress_" + std::to_string(fetterId), 0, false);
    GameFrame::CLog::Log("上报: 完成某个系列的车型解锁:", fetterId);
}

// Counts closeTime down by one per second and then closes the window. With 10 the text shows 10 to
// 1, and the close follows the tenth wait. Each strong pointer lives in an inner block that ends
// before the wait, so the window can be destroyed while the coroutine sleeps; the next lock or
// isDestroy test then ends it.
engine::Routine CarFetterReachUI::Countdown(std::weak_ptr<CarFetterReachUI> weak) {
    int32_t i = 0;
    {
        auto self = weak.lock();
        if (!self || self->isDestroy) co_return;
        i = self->closeTime;
    }
    while (i >= 1) {
        {
            auto self = weak.lock();
            if (!self || self->isDestroy) co_return;
            if (self->textClickToNext) self->textClickToNext->SetText(Format(self->clickContinue, i));
        }
        co_await engine::WaitForSeconds{1.0f};
        --i;
    }
    auto self = weak.lock();
    if (self && !self->isDestroy) self->CloseSelf();
}

void CarFetterReachUI::TouchBegin(float, float) { CloseSelf(); }

void CarFetterReachUI::CloseSelf() {
    if (isDestroy) return;
    // Set before the base close so that a second request returns above. The next series is
    // announced only after this popup has been told to close, because it is shown in a window of
    // the same class.
    isDestroy = true;
    BaseUI::CloseSelf();
    AnnounceNextSeries(carDataCarChip);
}

void CarFetterReachUI::Dispose() {
    // Also ends a countdown that is still waiting, at its next wake-up.
    isDestroy = true;
    GameFrame::InputManager::RemoveTouchBeginListener(GameFrame::InputManager::OnTouchHandle(this, &CarFetterReachUI::TouchBegin));
    // Each cell closes its own effect, so the cells are disposed of before the base class finishes
    // the window.
    for (auto& [id, cell] : itemDic) {
        if (cell) cell->Dispose();
    }
    BaseUI::Dispose();
}

}  // namespace Proj_Gearloft::UI::MainMenu

REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::CarQualityUpUI)
REFLECT_DEFINE(::Proj_Gearloft::UI::MainMenu::CarFetterReachUI)
