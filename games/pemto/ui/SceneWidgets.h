#pragma once
// Widgets of the ball game's scenes: the coin icon by the channel's coin kind, the two small
// cameras that render the task ball and a merge ball for the windows, the table scene's score
// and level texts, the clickable 3D tool buttons, and the atlas names.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/lang/ELangType.h"
#include "games/pemto/logic/Ball.h"
#include "games/pemto/logic/SkinObject.h"
#include "games/pemto/logic/Text3D.h"

namespace Proj_pemto {

namespace UIAtlas {
inline constexpr const char* PublickIcon = "PublickIcon";
inline constexpr const char* PublickBg = "PublickBK";
inline constexpr const char* PublickBg01 = "PublickBK_01";
inline constexpr const char* PublickBtn = "PublickBtn";
inline constexpr const char* Loading = "Loading";
}  // namespace UIAtlas

class SelfDefine {
public:
    static constexpr const char* CoinIconAtlas = "PublickIcon";
    static constexpr const char* NormalIconName = "normalIcon";
    static constexpr const char* EnergyIconName = "energyCoin";
    static void RefreshCoinIcon(const engine::Ref<engine::UI::Image>& image);
};

// Holds one text reference; no behaviour of its own.
class LangTextAdapt : public engine::Behaviour {
public:
    engine::Ref<engine::UI::Text> text;
    REFLECT_ROOT(LangTextAdapt, "Proj_pemto.LangTextAdapt")
};

class UIcameraMono : public engine::Behaviour {
public:
    static inline UIcameraMono* I = nullptr;

    engine::Ref<engine::RenderTexture> RimgTaskBall() const { return rimgTaskBall_; }
    engine::Ref<engine::RenderTexture> RimgCompoundBall() const { return rimgCompoundBall_; }
    int ballPointId() const { return ballPointId_; }

    void RefreshTaskBall(int ballPointId);
    void RefreshTaskBallMat(int skinId);
    void RefreshTaskBallMesh(int skinId) { RefreshTaskBallMat(skinId); }
    engine::Ref<engine::RenderTexture> GetCompoundImg(int ballPointId);
    void ShowCompound(int ballPointId);
    void CloseCompound();

    engine::Ref<engine::Camera> taskBallCamera;
    engine::Ref<engine::GameObject> taskBall;
    engine::Ref<Text3D> taskBallText;
    engine::Ref<engine::Camera> CompoundBallCamera;
    engine::Ref<engine::GameObject> CompoundBallPat;
    REFLECT_ROOT(UIcameraMono, "Proj_pemto.UIcameraMono")

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::RenderTexture> rimgTaskBall_, rimgCompoundBall_;
    int ballPointId_ = -1;
};

namespace UI {

// The table scene's texts: score, best score, level numbers and the level's merge bar.
class GameSceneView : public engine::Behaviour {
public:
    static inline GameSceneView* I = nullptr;
    static constexpr const char* lang_Hscore = "RWM.MainFunUI.Hscore";
    static constexpr const char* lang_socre = "RWM.MainFunUI.socre";

    void RefreshInfo(const engine::BoxArray* args);
    static int FontSizeFor(GameFrame::ELangType lang);

    engine::Ref<engine::GameObject> table_picture, table_plane, table_pat, objProgress;
    float objProgressMax = 1;
    engine::Ref<Text3D> textLevelNow, textLevelNext, text3DScore, text3DHighestScore;
    REFLECT_ROOT(GameSceneView, "Proj_pemto.UI.GameSceneView", FIELD(objProgressMax))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameFrame::MsgDispatcher::EventHandler refreshHandler_;
    bool listening_ = false;
};

}  // namespace UI

}  // namespace Proj_pemto
