/*
 * Picks the coin sprite for the current coin kind, renders balls into two textures that windows
 * can show, and keeps the table scene's texts and merge bar in step with the player's record. The
 * camera widget and the scene view each publish themselves through a static pointer in Awake and
 * withdraw it in OnDestroy. Both small balls get their look from SkinControl models: the task ball
 * borrows a model's materials and mesh, while the merge ball is a copy placed under a holder. The
 * scene view rewrites its texts from Record() whenever the level-score message arrives.
 */
#include "games/pemto/ui/SceneWidgets.h"

#include <algorithm>
#include <utility>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/MeshFilter.h"
#include "engine/scene/MeshRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/Utils.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/LevelControl.h"
#include "games/pemto/logic/Skin.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/ui/UIHelpers.h"

namespace Proj_pemto {

using engine::Ref;

void SelfDefine::RefreshCoinIcon(const Ref<engine::UI::Image>& image) {
    if (!image) return;
    switch (Process::ProcessControl::I().ABProcess_CoinType()) {
        case Process::CoinType::EnergyCoin:
            GameFrame::UIExtension::SetSprite(image, EnergyIconName, CoinIconAtlas, false);
            break;
        case Process::CoinType::NormalCoin:
            GameFrame::UIExtension::SetSprite(image, NormalIconName, CoinIconAtlas, false);
            break;
    }
}

void UIcameraMono::Awake() {
    // -1 means that no task ball has been chosen yet; RefreshTaskBallMat does nothing until
    // RefreshTaskBall stores an id.
    ballPointId_ = -1;
    I = this;
    // 200 x 200, ARGB32 with a 24-bit depth buffer, four samples a pixel: the small balls keep
    // smooth edges.
    rimgTaskBall_ = engine::RenderTexture::Create(200, 200, 24, engine::RenderTextureFormat::ARGB32);
    rimgTaskBall_->SetAntiAliasing(4);
    rimgCompoundBall_ = engine::RenderTexture::Create(200, 200, 24, engine::RenderTextureFormat::ARGB32);
    rimgCompoundBall_->SetAntiAliasing(4);
    // The target is set before the camera is enabled, so an enabled camera has its texture to draw
    // into. A missing camera is skipped, but its texture still exists for the getters.
    for (const auto& [camera, texture] : {std::pair{taskBallCamera, rimgTaskBall_}, std::pair{CompoundBallCamera, rimgCompoundBall_}}) {
        if (!camera) continue;
        camera->targetTexture = texture;
        camera->SetEnabled(true);
    }
}

void UIcameraMono::OnDestroy() {
    // The pointer is cleared only while it still refers to this object, so a newer instance that
    // has already run Awake stays published.
    if (I == this) I = nullptr;
}

// The id has to be stored first, because RefreshTaskBallMat looks the row up through the field and
// not through an argument.
void UIcameraMono::RefreshTaskBall(int ballPointId) {
    ballPointId_ = ballPointId;
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(ballPointId);
    if (taskBallText && row) taskBallText->SetText(row->point);
    RefreshTaskBallMat(0);
}

void UIcameraMono::RefreshTaskBallMat(int skinId) {
    if (ballPointId_ == -1 || !taskBall) return;
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(ballPointId_);
    if (!row) return;
    auto model = Skin::SkinControl::I().GetBallModel(row->skinId, skinId);
    if (!model) return;
    auto from = model->GetComponent<engine::MeshRenderer>();
    auto to = taskBall->GetComponent<engine::MeshRenderer>();
    // Materials and mesh are shared with the model, not copied, so editing them through taskBall
    // would change the model as well. When no model is found, the ball keeps its previous look.
    if (from && to) to->sharedMaterials = from->sharedMaterials;
    auto meshFrom = model->GetComponent<engine::MeshFilter>();
    auto meshTo = taskBall->GetComponent<engine::MeshFilter>();
    if (meshFrom && meshTo) meshTo->sharedMesh = meshFrom->sharedMesh;
}

// The same texture is returned for every id, even when no ball could be shown. A later call
// therefore changes the picture in a window that already displays it.
Ref<engine::RenderTexture> UIcameraMono::GetCompoundImg(int ballPointId) {
    ShowCompound(ballPointId);
    return rimgCompoundBall_;
}

// Adds one copy under the holder and removes none, so earlier balls stay beside it until
// CloseCompound runs.
void UIcameraMono::ShowCompound(int ballPointId) {
    const BallPointConfig* row = ConfigMgr::Instance().BallPoint(ballPointId);
    if (!row || !CompoundBallPat) return;
    auto model = Skin::SkinControl::I().GetBallModel(row->skinId, 0);
    if (!model) return;
    auto copy = engine::GameObject::Instantiate(model, CompoundBallPat->transform());
    copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    for (auto& text : copy->GetComponentsInChildren<Text3D>(true)) text->SetText(row->point);
    // Activated last, once the position and the number are set.
    copy->SetActive(true);
}

void UIcameraMono::CloseCompound() {
    if (!CompoundBallPat) return;
    auto pat = CompoundBallPat->transform();
    // Counts down so that the remaining indexes stay valid even if a child leaves the list as soon
    // as it is destroyed.
    for (int i = pat->childCount() - 1; i >= 0; --i) engine::Object::Destroy(pat->GetChild(i)->gameObject());
}


namespace UI {

int GameSceneView::FontSizeFor(GameFrame::ELangType lang) {
    using GameFrame::ELangType;
    switch (lang) {
        case ELangType::ZH_CN:
        case ELangType::ZH_TW:
        case ELangType::JA:
        case ELangType::KO: return 110;
        case ELangType::Fr: return 75;
        default: return 100;
    }
}

void GameSceneView::Awake() {
    I = this;
    Show(table_picture, false);
    if (textLevelNow && textLevelNow->transform()->parent()) textLevelNow->transform()->parent()->gameObject()->SetActive(false);
    // Registers with the ball controller only if one exists and does not hold this object yet, so
    // the view is not initialised twice.
    if (Ball::BallControl::HasInstance() && Ball::BallControl::I().sceneView != gameObject())
        Ball::BallControl::I().InitGameSceneView(gameObject());
    if (text3DHighestScore) LevelControl::I().Init3DUI(text3DHighestScore->gameObject());
    // Kept in a field because OnDestroy must hand the same handler back for removal; it captures
    // this and must not outlive the object.
    refreshHandler_ = GameFrame::MsgDispatcher::EventHandler([this](const engine::BoxArray* a) { RefreshInfo(a); });
    GameFrame::MsgDispatcher::AddEventListener(GlobalEventType::MainFunUI_Refresh_LevelScore, refreshHandler_);
    listening_ = true;
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // Without a language module the Chinese size applies, which is 110.
    const int size = FontSizeFor(lang ? lang->LangType() : GameFrame::ELangType::ZH_CN);
    for (const auto& text : {text3DScore, text3DHighestScore}) {
        if (!text) continue;
        text->SetFontSize(size);
        // The first child is a shadow with its own text, so it needs the same size, and in
        // RefreshInfo the same string, to stay aligned.
        if (text->transform()->childCount() > 0)
            if (auto shadow = text->transform()->GetChild(0)->gameObject()->GetComponent<Text3D>()) shadow->SetFontSize(size);
    }
    RefreshInfo(nullptr);
}

// The argument is ignored: everything is read from Record(), which is why Awake can pass null for
// the first fill.
void GameSceneView::RefreshInfo(const engine::BoxArray*) {
    const auto& d = Record();
    auto write = [](const Ref<Text3D>& text, const std::string& value) {
        if (!text) return;
        text->SetText(value);
        if (text->transform()->childCount() > 0)
            if (auto shadow = text->transform()->GetChild(0)->gameObject()->GetComponent<Text3D>()) shadow->SetText(value);
    };
    write(text3DScore, LangFormat(lang_socre, d.score));
    write(text3DHighestScore, LangFormat(lang_Hscore, d.highestScore));
    if (textLevelNow) textLevelNow->SetText(std::to_string(d.levelId));
    if (textLevelNext) textLevelNext->SetText(std::to_string(d.levelId + 1));
    const LevelConfig* row = ConfigMgr::Instance().Level(d.levelId);
    // A level without a positive merge count shows an empty bar.
    const float fill = row && row->compoundCount > 0
                           ? std::clamp(static_cast<float>(d.compoundCount) / static_cast<float>(row->compoundCount), 0.0f, 1.0f)
                           : 0.0f;
    // With 3 merges of 12 and objProgressMax at 1, the bar eases to an x scale of 0.25 over 0.3;
    // 15 of 12 is clamped to the full scale of 1.
    if (objProgress) engine::Tween::ScaleX(objProgress->transform(), objProgressMax * fill, 0.3f);
}

void GameSceneView::OnDestroy() {
    if (listening_) GameFrame::MsgDispatcher::RemoveEventListener(GlobalEventType::MainFunUI_Refresh_LevelScore, refreshHandler_);
    listening_ = false;
    if (I == this) I = nullptr;
}

}  // namespace UI

}  // namespace Proj_pemto

REFLECT_DEFINE(::Proj_pemto::LangTextAdapt)
REFLECT_DEFINE(::Proj_pemto::UIcameraMono)
REFLECT_DEFINE(::Proj_pemto::UI::GameSceneView)
