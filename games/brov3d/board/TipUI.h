#pragma once
// TipUI: the floating tip. It shows a text, rises by upPos over upTime, waits half a second,
// fades over fadeTime, then resets itself and goes back to GameUIMgr's pool.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Proj_Brov3D {

class TipUI : public engine::Behaviour {
public:
    TipUI() = default;
    TipUI(const TipUI& other)
        : engine::Behaviour(other), BG(other.BG), Txt_tips(other.Txt_tips), upPos(other.upPos),
          upTime(other.upTime), fadeTime(other.fadeTime) {}

    // The text of a language key.
    void SetTip(const std::string& tipKey);
    // The text as given.
    void SetStrTip(const std::string& tip);
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Ref<engine::UI::Image> BG;
    engine::Ref<engine::UI::Text> Txt_tips;
    float upPos = 400;
    float upTime = 1;
    float fadeTime = 0.4f;
    engine::Sequence fluSeq;

    REFLECT(TipUI, "Proj_Brov3D.TipUI", void, FIELD(upPos), FIELD(upTime), FIELD(fadeTime))

private:
    void Animate();
    void Finish();
};

}  // namespace Proj_Brov3D
