/*
 * Connects a map model to the rest of the game without naming the controllers behind it. Requests
 * go out through the static Hooks and through messages, while changes come in as message handlers
 * that take a BoxArray. The public object fields may be bound beforehand or left empty for Start
 * to fill by name. Two pure static functions hold the countdown format and the plane tap rule, so
 * both can be used without a scene.
 */
#pragma once
// GameSceneMono: the scene root of a map model. It shows the airport, market, car show, harbour
// and relocation entries as their modules unlock, forwards taps to the windows and controllers,
// drives the plane's animation and sorting from messages, keeps the market countdown and rate
// badge up to date and plays the map's ambient effects.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/reflect/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/hook/Hook.h"
#include "games/gearloft/world/plane/PlaneState.h"

namespace Proj_Gearloft {

// Sent as the first argument of a Plane_FlyState message to choose the animator call. AnimaTrigger
// needs no value; the others take one as the third argument.
enum class AnimatorSetType { AnimaFloat = 0, AnimaInt = 1, AnimaBool = 2, AnimaTrigger = 3 };
REFLECT_ENUM(AnimatorSetType, "Proj_Gearloft.AnimatorSetType", AnimaFloat, AnimaInt, AnimaBool, AnimaTrigger)

class GameSceneMono : public engine::Behaviour {
public:
    // Written by PortState and read by EntryBlocked; while true, it stops the sell, car show,
    // port, rebuild and plane taps.
    bool FreezeEntry = false;
    // The message key OpenSell sends. It is a reflected field, so listeners must use the value set
    // on the component, not assume this default.
    std::string sellClick = "CanvasStellClick";
    std::string carShowClick = "CanvasCarShowClick";
    // True from the start of a flash until FlashRoutine ends; AriportFlash uses it to refuse
    // overlapping flashes.
    bool airportIsFlash = false;
    engine::Ref<engine::Transform> sceneBgTransform;
    engine::Ref<engine::Animator> planeAnimator;
    // May be empty even when the plane has a source, for instance before Start;
    // GetPlaneAudioSource covers that case.
    engine::Ref<engine::AudioSource> planeAudioSource;
    engine::Ref<engine::GameObject> planeObj, airportObj, SellObj, SellBgObj;
    engine::Ref<engine::UI::Text> sellLastTime;
    engine::Ref<engine::UI::Image> textSellRate;
    engine::Ref<engine::GameObject> CarShowObj, CarShowBgObj, PortObj, PortBgObj, Removal, RemovalBg, timeBg;
    engine::Ref<engine::UI::Text> rateTxt;
    // Local z of the plane while the stall level-up window is open; originalPosZ is the value it
    // returns to on closing.
    float targetPosZ = -9;
    float originalPosZ = -2.3f;
    // Handles returned by the effect module, index for index with effect_Scene_Id; 0 means there
    // is nothing to close.
    std::vector<int32_t> effect_Scene_Num;
    std::vector<int32_t> effect_Scene_Id;
    // Sprite name prefix; RefreshSellRate appends the colour index to it.
    std::string rateImg = "sell_rate";

    // What the scene asks of the production world and its windows; set by those layers.
    struct Hooks {
        // Drives the countdown text only; the rate badge depends on sellControlTime instead.
        static inline GameFrame::Hook<float()> sellTime{
            "GameSceneMono::Hooks::sellTime",
            "Proj_Gearloft"};  // remaining sell-boost seconds (market model)
        static inline GameFrame::Hook<float()> sellControlTime{
            "GameSceneMono::Hooks::sellControlTime",
            "Proj_Gearloft"};  // remaining time of the market controller
        static inline GameFrame::Hook<float()> sellRate{"GameSceneMono::Hooks::sellRate", "Proj_Gearloft"};
        static inline GameFrame::Hook<int32_t()> sellColorIndex{"GameSceneMono::Hooks::sellColorIndex",
                                                                "Proj_Gearloft"};
        // Picks the row whose ambient effects Start plays.
        static inline GameFrame::Hook<int32_t()> usedMapId{"GameSceneMono::Hooks::usedMapId",
                                                           "Proj_Gearloft"};
        static inline GameFrame::Hook<bool()> isInRebuild{"GameSceneMono::Hooks::isInRebuild",
                                                          "Proj_Gearloft"};
        static inline GameFrame::Hook<void()> showRebuildUI{"GameSceneMono::Hooks::showRebuildUI",
                                                            "Proj_Gearloft"};
        static inline GameFrame::Hook<void()> showPort{"GameSceneMono::Hooks::showPort", "Proj_Gearloft"};
        static inline GameFrame::Hook<void()> openSellWindow{
            "GameSceneMono::Hooks::openSellWindow", "Proj_Gearloft"};  // opens or raises the market window
        static inline GameFrame::Hook<void()> openCarShowWindow{"GameSceneMono::Hooks::openCarShowWindow",
                                                                "Proj_Gearloft"};
        // Open and visible are asked separately because PlaneTapAllowed treats an open but hidden
        // sell window differently from a visible one.
        static inline GameFrame::Hook<bool()> sellWindowOpen{"GameSceneMono::Hooks::sellWindowOpen",
                                                             "Proj_Gearloft"};
        static inline GameFrame::Hook<bool()> sellWindowVisible{"GameSceneMono::Hooks::sellWindowVisible",
                                                                "Proj_Gearloft"};
        static inline GameFrame::Hook<bool()> stallUpdateWindowOpen{
            "GameSceneMono::Hooks::stallUpdateWindowOpen", "Proj_Gearloft"};
        // Receives the entry object that was tapped, after the entry check has passed.
        static inline GameFrame::Hook<void(const engine::Ref<engine::GameObject>&)> guideClickTarget{
            "GameSceneMono::Hooks::guideClickTarget", "Proj_Gearloft"};
    };
    // Shared by every instance, so replacing a hook affects all scenes at once.
    static Hooks& hooks();

    // The countdown text for `seconds` left: "mm:ss", "00:00" below 0.1 s.
    static std::string SellCountdownText(float seconds);
    // Whether a plane tap is forwarded with that many windows open.
    static bool PlaneTapAllowed(int windows, bool sellOpen, bool sellVisible, bool stallUpdateOpen);

    void AriportFlash();
    // Also serves the airport sorting on the stall level-up messages, which pass through
    // SetAirportSorting with the "UIWindow" layer.
    void SetAirPortCanvas(int layout, const std::string& sortLayout);
    void OpenCarShow();
    void OpenSell();
    void OpenPort();
    void OpenReBuild();
    void ClickPlane();
    void OpenPortCloseHintPoint();
    void ClosePortOpenHintPoint();
    engine::Ref<engine::AudioSource> GetPlaneAudioSource();

    // The handlers share one signature so that Listen can bind them all in the same way.
    void SetSellLastTime(const engine::BoxArray* args);
    void StallLevelUpUIOpen_byPlane(const engine::BoxArray* args);
    void StallLevelUpUIClose_byPlane(const engine::BoxArray* args);
    void Plane_FlyState(const engine::BoxArray* args);
    void PortState(const engine::BoxArray* args);
    void Plane_Fog(const engine::BoxArray* args);
    // The null default lets Start call these handlers directly; they ignore their arguments and
    // read the module state afresh.
    void OpenResponsePlane(const engine::BoxArray* args = nullptr);
    void OpenResponseSell(const engine::BoxArray* args = nullptr);
    void OpenResponseCarShow(const engine::BoxArray* args = nullptr);
    void OpenResponseRemoval(const engine::BoxArray* args = nullptr);
    void OpenResponsePort(const engine::BoxArray* args = nullptr);
    void RefreshSellRate(const engine::BoxArray* args = nullptr);

    // Only these plain values are reflected. The object references are not listed, and Start fills
    // the empty ones from the model's hierarchy.
    REFLECT_ROOT(GameSceneMono, "Proj_Gearloft.GameSceneMono", FIELD(FreezeEntry), FIELD(sellClick), FIELD(carShowClick),
                 FIELD(targetPosZ), FIELD(originalPosZ), FIELD(rateImg))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void WireTaps();
    engine::Routine FlashRoutine();
    // True subscribes and false unsubscribes; the calls must come in pairs, which started_
    // ensures.
    void Listen(bool add);
    // Returns 0 for a module without data, the same value that hides an entry.
    int ModuleState(int moduleId) const;
    bool EntryBlocked(int moduleId) const;
    void SetAirportSorting(int order);
    // Set once Start has subscribed, so that OnDestroy does not remove handlers that were never
    // added.
    bool started_ = false;
};

}  // namespace Proj_Gearloft
