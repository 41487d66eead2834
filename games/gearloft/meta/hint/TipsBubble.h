#pragma once
// The hint behaviours a red dot may carry: rotating speech bubbles (car show, relocation,
// sales) and quality-coloured tags of car-set and car-type cells. The hint controller adds them
// by the name "Proj_Gearloft.TipsBubble." + the monitor row's `monoType`.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/gearloft/core/hint/HintPointMono.h"

namespace Proj_Gearloft::TipsBubble {

// Registers every hint behaviour with the component registry, fields included.
void RegisterHintBehaviours();

class IhintPoint {
public:
    virtual ~IhintPoint() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class TipsBubbleMonoBase : public HintPointMono, public IhintPoint {
public:
    engine::Ref<engine::UI::Text> text;
    engine::Ref<engine::UI::Image> bg;
    engine::Ref<engine::Animator> animator;
    bool isDestroy = false;

    void Show() override;
    void Hide() override;
    void SetText(const std::string& key);

    REFLECT(TipsBubbleMonoBase, "Proj_Gearloft.TipsBubble.TipsBubbleMonoBase", HintPointMono, FIELD(isDestroy))

protected:
    void Start() override;
    void OnDestroy() override;
};

class CarShowBubbleMono : public TipsBubbleMonoBase {
public:
    void Refresh() override;
    REFLECT(CarShowBubbleMono, "Proj_Gearloft.TipsBubble.CarShowBubbleMono", TipsBubbleMonoBase)
};

class MapBubbleMono : public TipsBubbleMonoBase {
public:
    void Refresh() override { SetText("GL.Rebuild.TipsBubbleDes"); }
    REFLECT(MapBubbleMono, "Proj_Gearloft.TipsBubble.MapBubbleMono", TipsBubbleMonoBase)
};

class SellBubbleMono : public TipsBubbleMonoBase {
public:
    void Refresh() override { SetText("GL.Sell.TipsBubbleDes"); }
    REFLECT(SellBubbleMono, "Proj_Gearloft.TipsBubble.SellBubbleMono", TipsBubbleMonoBase)
};

class TagHintPointMono : public HintPointMono {
public:
    engine::Ref<engine::UI::Image> bg;
    engine::Ref<engine::UI::Text> txt;
    void Refresh() override {}
    REFLECT(TagHintPointMono, "Proj_Gearloft.TipsBubble.TagHintPointMono", HintPointMono)

protected:
    void Start() override;
    // Colours `bg` with the quality row's tag colour; nothing for a missing row.
    void SetQualityColor(int32_t quality);
};

class CarFetterItemHintPointMono : public TagHintPointMono {
public:
    void Refresh() override;
    REFLECT(CarFetterItemHintPointMono, "Proj_Gearloft.TipsBubble.CarFetterItemHintPointMono", TagHintPointMono)
};

class CarTypeItemHintPointMono : public TagHintPointMono {
public:
    void Refresh() override;
    REFLECT(CarTypeItemHintPointMono, "Proj_Gearloft.TipsBubble.CarTypeItemHintPointMono", TagHintPointMono)
};

}  // namespace Proj_Gearloft::TipsBubble
