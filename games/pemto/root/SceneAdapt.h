#pragma once
// Components of the ball game's scenes that act on their own: the table camera widened on phones
// taller than 16:9, the table's touch area stretched on them, a collider pinned to its parent,
// material lists of the scene, and the developer buttons (drawn only outside release builds).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/debuggui/GUI.h"
#include "engine/debuggui/LogViewer.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Material.h"
#include "games/pemto/root/ProcessControl.h"

namespace Proj_pemto {

class SceneAdapt : public engine::Behaviour {
public:
    bool IsAdaptCavans = false;
    engine::Ref<engine::Camera> tableCamera;
    float normalCameraField = 60;
    float maxCameraField = 63;
    float normalDPI = 1.7777778f;
    float maxDPI = 2.1566668f;
    float maxPosZ = 1;
    void AdaptScene();
    REFLECT(SceneAdapt, "Proj_pemto.SceneAdapt", void, FIELD(IsAdaptCavans), FIELD(normalCameraField),
            FIELD(maxCameraField), FIELD(normalDPI), FIELD(maxDPI), FIELD(maxPosZ))

protected:
    void Awake() override;
};

class TableTouchAdapt : public engine::Behaviour {
public:
    bool IsAdapt = true;
    float normalScale = 1;
    float normalDPI = 1.7777778f;
    void AdaptScene();
    REFLECT(TableTouchAdapt, "Proj_pemto.TableTouchAdapt", void, FIELD(IsAdapt), FIELD(normalScale), FIELD(normalDPI))

protected:
    void Awake() override;
};

class StaticColliderMono : public engine::Behaviour {
public:
    void FixedUpdate() override;
    REFLECT(StaticColliderMono, "Proj_pemto.StaticColliderMono", void)
};

class SetBallMat : public engine::Behaviour {
public:
    bool Get = false;
    std::vector<engine::Ref<engine::Material>> mats;
    std::vector<engine::Ref<engine::GameObject>> obj;
    REFLECT(SetBallMat, "Proj_pemto.SetBallMat", void, FIELD(Get))
};

// The developer buttons of a debug version (pass the level, lose, raise the launch ball, add a
// merge, skip videos, switch the log viewer), captioned from the game's language table.
class TestDebug : public engine::Behaviour, public engine::DebugGUI::IGUIDrawer {
public:
    static inline TestDebug* I = nullptr;
    // The language keys of the log button's caption: the viewer off, on.
    static constexpr const char* kLogKey[2] = {"RWM.Debug.LogOff", "RWM.Debug.LogOn"};
    // The smallest font the row shrinks to on a narrow screen, and the room below it.
    static constexpr int kMinFontSize = 16;
    static constexpr float kBottomMargin = 5;
    // The width the debug GUI gives a caption's text at the font size.
    static float CaptionWidth(const std::string& caption, int size);
    bool isJumpAD = false;
    bool isShowLog = true;
    engine::DebugGUI::GUIStyle gUIStyle;
    bool isAB = false;
    Process::ABChannelType ABChannelType = Process::ABChannelType::channelA;
    bool PurchaseBuySucceed = false;
    bool IsHasUncompOrder = false;
    void OnGUI() override;
    REFLECT(TestDebug, "Proj_pemto.TestDebug", void, FIELD(isJumpAD), FIELD(isShowLog), FIELD(isAB),
            FIELD(PurchaseBuySucceed), FIELD(IsHasUncompOrder))

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The log viewer the "log" button switches on and off.
    engine::Ref<engine::DebugGUI::LogViewer> Viewer() const;
};

}  // namespace Proj_pemto
