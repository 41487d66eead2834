#pragma once
// GlobalTravelUI: the world travel window. A ring of twelve country cells around the start
// button; a trip spends 1, 2 or 10 energy ("Travel_Click"), the travel controller draws the
// award ("Travel_ClickResult"), a highlight runs round the ring, speeds up, laps and slows down
// onto the drawn cell, and the award is granted times the paid multiple. The drawn award is
// granted even when the window goes while the highlight runs (the energy is already spent).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/ui/travel/CountryAwardItem.h"
#include "games/gearloft/world/stall/StallManager.h"
#include "games/gearloft/world/travel/TravelManager.h"

namespace Proj_Gearloft::UI::MainMenu {

class GlobalTravelUI : public GameFrame::BaseUI {
public:
    GlobalTravelUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }

    std::shared_ptr<TravelManager> travelManager;
    std::shared_ptr<StallManager> stallManager;
    bool isStartGlobalTravel() const { return isStartGlobalTravel_; }
    bool isDispose = false;
    bool canTravel = true;
    bool canDouble = true;
    int32_t lastStartNum = 0;
    std::vector<std::shared_ptr<CountryAwardItem>> maskList;
    // Every cell made from the template, in creation order (the ring and the hidden middle).
    std::vector<std::shared_ptr<CountryAwardItem>> cells;
    int32_t presentEnergy = 0;
    int32_t allEnergy = 20;
    int32_t useMultiple = 2;
    float ft = 0.02f;
    int32_t fc = 2;
    float st = 0.3f;
    int32_t sc = 7;
    float et = 0.8f;
    int32_t ec = 9;
    static constexpr const char* lang_GetEn = "GL.EnergyRedPacket.GetEn";
    static constexpr const char* lang_start = "GL.GlobalTravel.StartGlobalTravel";
    int32_t effect_Start_Num = 0;
    std::string tubiaodi_Light = "tubiaodi";
    std::string normaldi_Light = "btnInvest_1";

    engine::Ref<engine::GameObject> objTurnplateArea, objGlobalTravelArea, objEnergyreRecoverTip, CountryAwardItemTemplate;
    engine::Ref<engine::UI::Slider> sliderEnergyPercent;
    engine::Ref<engine::UI::Text> textEnergyPercent, textOneEnergy, textOne, textGlobalTravelTip, textEnergyreRecoverTip,
        textAppleTip, rateConsumeDex, textStartGlobalTravel, textDoubleEnergy, textTenEnergy;
    engine::Ref<engine::UI::Button> btnOneEnergy, btnStartGlobalTravel, btnGlobalTravelBack, btnRedPacket, DesBtn,
        btnDoubleEnergy, btnTenEnergy;

    // The ring positions of the sixteen cells (4 x 4, clockwise from the top left).
    static constexpr std::array<int32_t, 12> ringOrder{0, 1, 2, 3, 7, 11, 15, 14, 13, 12, 8, 4};

    void RefreshItemData(const engine::BoxArray* args = nullptr);
    void Travel_ClickResult(const engine::BoxArray* args);
    void Travel_ChangeEnergyUI(const engine::BoxArray* args = nullptr);
    void SetEnergyUI(int32_t rate);
    void btnOneEnergy_Click() { SetEnergyUI(1); }
    void btnDoubleEnergy_Click() { SetEnergyUI(2); }
    void btnTenEnergy_Click() { SetEnergyUI(10); }
    void btnStartGlobalTravel_Click();
    void btnGlobalTravelBack_Click();
    void btnRedPacket_Click();
    void Refresh() override {}

    // A trip's wait times: the run-up step j (1-based), and the slow-down step with i steps of
    // slowing so far and r steps left.
    float RunUpWait(int32_t j) const;

    REFLECT(GlobalTravelUI, "Proj_Gearloft.UI.MainMenu.GlobalTravelUI", GameFrame::BaseUI)

    void Dispose() override;

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;

private:
    struct Trip {
        std::shared_ptr<RewardConfig> reward;
        int32_t multiple = 1;
        bool granted = false;
    };
    void Init();
    void Highlight(int32_t q);
    static void Grant(Trip& trip);
    static engine::Routine TripRoutine(std::weak_ptr<GlobalTravelUI> weak, std::shared_ptr<Trip> trip);
    static engine::Routine RedPacketGlow(std::weak_ptr<GlobalTravelUI> weak);

    bool isStartGlobalTravel_ = false;
    // A start press is waiting for the controller's answer, with the multiple it pays.
    bool pressPending_ = false;
    int32_t pressMultiple_ = 1;
    std::shared_ptr<Trip> trip_;
};

}  // namespace Proj_Gearloft::UI::MainMenu
