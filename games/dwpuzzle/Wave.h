#pragma once
// Wave: the surface strip that rides on a cup's water while it drains or fills.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "games/dwpuzzle/Consts.h"

namespace DwPuzzle {

REFLECT_ENUM(WaveType, "DwPuzzle.WaveType", push, receive)

class CupItem;

class Wave : public engine::Behaviour {
public:
    void ActiveWave(const engine::Ref<engine::UI::Image>& image);
    void ActiveWave(int operateNum, const engine::Color& col);
    void SetInitState(const engine::Ref<engine::UI::Image>& image);
    void SetInitState();
    void UpdatePos();
    void WaveAniam();
    void CalV();
    void ResetWave();

    WaveType waveType = WaveType::push;
    bool isActive = false;
    // The owning cup; held weakly (the cup owns its view, and so this strip).
    CupItem* cubeItem = nullptr;
    engine::Ref<engine::UI::RawImage> waveImg;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::UI::Image> followImg;
    engine::Ref<engine::RectTransform> realRect;
    engine::Vector2 targetPos;
    float v = 0;

    REFLECT(Wave, "DwPuzzle.Wave", void, FIELD(waveType))

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace DwPuzzle
