/*
 * Implements the behaviours that give a hint dot its content: bubbles with a translated text and
 * tags with a quality colour. Start first resolves the child widgets by path and then calls the
 * virtual Refresh, where each subclass picks its text or colour. Bubbles also enlist with
 * BubbleControl from Start until OnDestroy. Missing widgets are tolerated, so a prefab with other
 * child names shows no content instead of failing.
 */
#include "games/gearloft/meta/hint/TipsBubble.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/cs/Color.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "games/gearloft/core/config/ConfigMgr.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/meta/hint/BubbleControl.h"
#include "games/gearloft/meta/hint/HintSources.h"

namespace Proj_Gearloft::TipsBubble {

// Each name must equal the prefix used by HitPointControl plus the monoType of a monitor row; a
// new behaviour needs a line here to be created that way.
void RegisterHintBehaviours() {
    engine::ComponentRegistry::Register<CarShowBubbleMono>("Proj_Gearloft.TipsBubble.CarShowBubbleMono");
    engine::ComponentRegistry::Register<MapBubbleMono>("Proj_Gearloft.TipsBubble.MapBubbleMono");
    engine::ComponentRegistry::Register<SellBubbleMono>("Proj_Gearloft.TipsBubble.SellBubbleMono");
    engine::ComponentRegistry::Register<CarFetterItemHintPointMono>("Proj_Gearloft.TipsBubble.CarFetterItemHintPointMono");
    engine::ComponentRegistry::Register<CarTypeItemHintPointMono>("Proj_Gearloft.TipsBubble.CarTypeItemHintPointMono");
}

void TipsBubbleMonoBase::Start() {
    auto self = transform();
    if (auto child = self->Find("bubbleBG/txt")) text = child->gameObject()->GetComponent<engine::UI::Text>();
    if (auto child = self->Find("bubbleBG")) {
        bg = child->gameObject()->GetComponent<engine::UI::Image>();
        animator = child->gameObject()->GetComponent<engine::Animator>();
    }
    // Refresh needs the text reference found above. The bubble enlists only afterwards, so
    // BubbleControl receives it with its content already set.
    Refresh();
    BubbleControl::I().AddTipsBubbleMonoScripts(this);
}

void TipsBubbleMonoBase::OnDestroy() {
    isDestroy = true;
    // At teardown the controller may already be gone, so it is used only if it still exists.
    if (BubbleControl::HasInstance()) BubbleControl::I().RemoveTipsBubbleMonoScripts(this);
}

void TipsBubbleMonoBase::Show() {
    if (isDestroy || !bg) return;
    if (!bg->gameObject()->activeSelf()) bg->gameObject()->SetActive(true);
}

void TipsBubbleMonoBase::Hide() {
    if (isDestroy) return;
    // The animator sits on the same object as bg, so its parameter is set while that object is
    // still active.
    if (animator) animator->SetInteger("param", 1);
    if (bg) bg->gameObject()->SetActive(false);
}

void TipsBubbleMonoBase::SetText(const std::string& key) {
    if (!text) return;
    // Without a language module the key itself is shown.
    auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>();
    text->SetText(lang ? lang->Get(key) : key);
}

void CarShowBubbleMono::Refresh() {
    const engine::BigInteger scaled = GameFrame::BigNumExtension::MulityWithFloat(
        Player::PlayerControl::I().stock(), HintSources::carShowHintRate());
    // With a stock of 1000 and a rate of 0.5 the scaled value is 500: a next value of 600 shows
    // the first tip, while 400 shows the second once the cooldown is at most 0.1. Otherwise the
    // text stays unchanged.
    if (scaled < HintSources::carShowNextStok()) {
        SetText("GL.CarShow.TipsBubbleTip1");
    } else if (HintSources::carShowCD() <= 0.1f) {
        SetText("GL.CarShow.TipsBubbleTip2");
    }
}

void TagHintPointMono::Start() {
    auto self = transform();
    if (auto child = self->Find("bg")) bg = child->gameObject()->GetComponent<engine::UI::Image>();
    if (auto child = self->Find("bg/txt")) txt = child->gameObject()->GetComponent<engine::UI::Text>();
    // Runs the subclass's colouring, which has no effect before bg is resolved.
    Refresh();
}

void TagHintPointMono::SetQualityColor(int32_t quality) {
    auto& rows = ConfigMgr::Instance().dicQuality;
    auto row = rows.find(quality);
    if (row == rows.end() || !row->second || !bg) return;
    float r = 1, g = 1, b = 1, a = 1;
    // The table stores the colour without its leading "#"; a value that does not parse leaves the
    // current colour in place.
    if (!engine::cs::TryParseHtmlColor("#" + row->second->tagColor, r, g, b, a)) return;
    bg->SetColor(engine::Color(r, g, b, a));
}

void CarFetterItemHintPointMono::Refresh() {
    auto& sets = ConfigMgr::Instance().dicCarFetter;
    // The hint id doubles as the car-set id, so the element must be attached with that id.
    auto set = sets.find(guid);
    if (set == sets.end() || !set->second) return;
    SetQualityColor(set->second->quality);
}

void CarTypeItemHintPointMono::Refresh() {
    auto car = CarTypeControl::I().GetCarTypeDataByConfigId(guid);
    // An unknown car and a car with quality -1 both fall back to quality 1.
    int32_t quality = car ? car->qualityId : -1;
    if (quality == -1) quality = 1;
    SetQualityColor(quality);
}

}  // namespace Proj_Gearloft::TipsBubble

REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::TipsBubbleMonoBase)
REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::CarShowBubbleMono)
REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::MapBubbleMono)
REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::SellBubbleMono)
REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::TagHintPointMono)
REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::CarFetterItemHintPointMono)
REFLECT_DEFINE(::Proj_Gearloft::TipsBubble::CarTypeItemHintPointMono)
