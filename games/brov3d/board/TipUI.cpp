/*
 * Shows a short message that floats up, fades and returns itself to a pool. Both setters end in
 * Animate, which builds one sequence whose last step calls Finish, and Finish undoes the movement
 * and the fade before the object is handed back.
 */
#include "games/brov3d/board/TipUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "games/brov3d/board/GameUIMgr.h"

namespace Proj_Brov3D {

void TipUI::SetTip(const std::string& tipKey) {
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    // Without a language module the key itself is shown.
    if (Txt_tips) Txt_tips->SetText(lang ? lang->Get(tipKey) : tipKey);
    Animate();
}

void TipUI::SetStrTip(const std::string& tip) {
    if (Txt_tips) Txt_tips->SetText(tip);
    Animate();
}

void TipUI::RemapReferences(const engine::CloneMap& map) {
    BG = map.Remap(BG);
    Txt_tips = map.Remap(Txt_tips);
}

void TipUI::Animate() {
    // A tip set again while still moving drops its old sequence, so two sequences never move it at
    // once.
    if (fluSeq) fluSeq.Kill();
    auto t = transform();
    fluSeq = engine::Sequence::Create();
    fluSeq.Append(engine::Tween::LocalMoveY(t, t->localPosition().y + upPos, upTime));
    fluSeq.AppendInterval(0.5f);
    if (Txt_tips) fluSeq.Append(engine::Tween::Fade(Txt_tips, 0, fadeTime));
    // Joined to the text's fade so that both vanish together.
    if (BG) fluSeq.Join(engine::Tween::Fade(BG, 0, fadeTime));
    engine::Ref<TipUI> self = SelfRef<TipUI>();
    fluSeq.AppendCallback([self] {
        if (self) self->Finish();
    });
    fluSeq.SetEase(engine::Ease::Linear);
    fluSeq.SetUpdate(true);
    fluSeq.SetTarget(gameObject());
}

void TipUI::Finish() {
    auto go = gameObject();
    go->SetActive(false);
    // The rise starts from the current position and the fade ends at alpha 0, so a reused tip
    // would start too high and invisible without these resets.
    transform()->SetLocalPosition(engine::Vector3::zero());
    for (engine::Ref<engine::UI::Graphic> g : {engine::Ref<engine::UI::Graphic>(BG), engine::Ref<engine::UI::Graphic>(Txt_tips)}) {
        if (!g) continue;
        auto c = g->color();
        c.a = 1;
        g->SetColor(c);
    }
    fluSeq = {};
    GameUIMgr::I().UnSpawnTip(go);
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::TipUI)
