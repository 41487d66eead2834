#pragma once
// GoldSupplyUI: gold worth a number of seconds of the whole factory's production, bought with
// diamonds or taken by video on a cool-down that is saved with the offer. One GoldSupplyItem
// per row of the gold-supply table. The amount is computed afresh at display and at claim.
//
// A video press locks the cell until its answer; the answer pays only when the offer is still
// off cool-down, so a repeated answer never pays twice.
#include <functional>
#include <memory>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseItem.h"
#include "framework/ui/BaseUI.h"
#include "games/gearloft/economy/supply/GoldSupplyManager.h"

namespace Proj_Gearloft::UI::MainMenu {

class GoldSupplyItem : public GameFrame::BaseItem, public std::enable_shared_from_this<GoldSupplyItem> {
public:
    std::function<void(GoldSupplyItem*)> onClick;
    GoldSupplyData data;
    int32_t position = 0;
    int32_t countdownId = 0;
    int32_t goldEffectId = 0;
    bool setImg = false;
    bool videoPending = false;
    engine::Ref<engine::UI::Image> IconImg;
    engine::Ref<engine::UI::Text> CountDownTime, DesText, GoldNum, ButtonText;
    engine::Ref<engine::UI::Button> BuyBtn, TipsBtn;
    engine::Ref<engine::GameObject> ButtonIcon, IconBG;

    void SetData(const GoldSupplyData& entry, int32_t position);
    void Refresh() override;
    void Dispose() override;
    void DiamondBuy();
    void VideoClaim();
    void VideoCallBack(const std::string& flag, bool watched);
    // Seconds of cool-down left from the saved start (0 when available).
    int64_t CoolDownLeft() const;
    engine::BigInteger GoldAmount() const;
    // "N minutes / hours / days" of a number of seconds.
    static std::string SecToStr(int64_t seconds);

protected:
    void InitializeComponent() override;
    void Initialize() override;

private:
    void StartCoolDown(int64_t seconds);
};

class GoldSupplyUI : public GameFrame::BaseUI {
public:
    GoldSupplyUI() {
        UINode = GameFrame::EUINode::UIWindow;
        OpenAnim = GameFrame::EUIAnim::FadeIn;
        CloseAnim = GameFrame::EUIAnim::FadeOut;
    }
    std::vector<std::shared_ptr<MainMenu::GoldSupplyItem>> itemList;
    engine::Ref<engine::GameObject> Content, GoldSupplyItem, DesBtn;
    engine::Ref<engine::UI::Button> CloseBtn;
    bool closed = false;

    void Refresh() override;

    REFLECT(GoldSupplyUI, "Proj_Gearloft.UI.MainMenu.GoldSupplyUI", GameFrame::BaseUI)

protected:
    void InitializeComponent() override;
    void Initialize() override;
    void CloseBefore() override;
};

}  // namespace Proj_Gearloft::UI::MainMenu
