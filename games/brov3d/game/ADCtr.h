#pragma once
// ADCtr: the tile puzzle's adverts and analytics labels: interstitial pacing after a new
// player's first entry, the banner, native feed adverts, the share sheet, the rating prompt,
// and the game's report labels (ReportEvents).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

// Report label formats; "people" labels go through ReportOnceEvent, the others ReportEvent.
struct ReportEvents {
    static constexpr const char* Day0_Prop_n = "Day0_{0}_n";
    static constexpr const char* Day0_Prop_people = "Day0_{0}_people";
    static constexpr const char* FastMode_playpeople = "FastMode_playpeople";
    static constexpr const char* video_getReword_people = "video_getReword_people";
    static constexpr const char* video_getCoins_people = "video_getCoins_people";
    static constexpr const char* video_getGoldPig_people = "video_getGoldPig_people";
    static constexpr const char* video_FastMode_people = "video_FastMode_people";
    static constexpr const char* video_BattleMode_people = "video_BattleMode_people";
    static constexpr const char* video_Box_people = "video_{0}Box_people";
    static constexpr const char* video_Box_time = "video_{0}Box_time";
    static constexpr const char* GetReword_Box_time = "GetReword_{0}Box_time";
    static constexpr const char* GetReword_Box_people = "GetReword_{0}Box_people";
    static constexpr const char* Buy_Prop_people = "Buy_{0}{1}_people";
    static constexpr const char* Buy_Prop_times = "Buy_{0}{1}_times";
    static constexpr const char* PVP_level_playpeople = "PVP_level{0}_playpeople";
    static constexpr const char* PVP_level_starttime = "PVP_level{0}_starttime";
    static constexpr const char* PVP_level_playwin = "PVP_level{0}_playwin";
};

// Colours of the native feed advert, 8-bit RGBA.
struct InformationColor {
    struct Rgba {
        int r, g, b, a;
    };
    static constexpr Rgba tileColor{0, 0, 0, 255};
    static constexpr Rgba btnBGColor{251, 214, 3, 255};
    static constexpr Rgba btnTxtColor{255, 255, 255, 255};
};

class ADCtr : public GameFrame::ControlBase<ADCtr>, public GameFrame::IControl {
public:
    static constexpr const char* MiniGameName = "Proj_Brov3D";
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override { InitADSet(); }
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    void InitADSet();
    void SetInformationFlowColor();
    // Shows an interstitial unless the first-run hold-back or the rating prompt holds it back.
    void ShowInterstAD();
    void ShowBannerAD();
    void HideBannerAD();
    void ShowInformationFlow(const engine::Ref<engine::RectTransform>& adRoot);
    void CancleInformationFlow();
    void Share();
    // Offers the store rating prompt right after level evaluateLevel is passed.
    void ShowEvaluate();

    void ReportEvent(const std::string& label);
    // Once per install: the labels already sent are kept in the preference store.
    void ReportOnceEvent(const std::string& label);

    bool canShowInterstAD = false;
    // Unscaled time of the first-run mark; -1 = no mark.
    float firstInterstADTimer = -1;
    // Told of each label as it is reported, in order. Nothing listens in the app; a tool that
    // follows the reports installs one.
    class ReportListener {
    public:
        virtual ~ReportListener() = default;
        virtual void Reported(const std::string& label) = 0;
    };
    static inline ReportListener* listener = nullptr;
    // Interstitials asked of the advert manager in this run.
    int interstitialsShown = 0;

    bool HasEvaluate() const { return hasEvaluate; }

private:
    bool activeUpdate_ = false;
    bool hasEvaluate = false;
    int evaluateLevel = 0;
    int flowId = -1;
};

}  // namespace Proj_Brov3D
