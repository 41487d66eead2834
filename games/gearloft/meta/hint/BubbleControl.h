#pragma once
// BubbleControl: shows one tips bubble at a time and, every `RefreshCD` seconds, a random one
// of those that exist.
#include <cstdint>
#include <vector>

#include "games/gearloft/core/GearloftControl.h"
#include "games/gearloft/meta/hint/TipsBubble.h"

namespace Proj_Gearloft {

class BubbleControl : public GearloftControl<BubbleControl> {
public:
    std::vector<TipsBubble::IhintPoint*> tipsBubbleMonos;
    int32_t RefreshCD = 0;
    float time = 0.0f;
    TipsBubble::IhintPoint* bubbleMono = nullptr;

    void OnInit() override;
    void Updata(float elapse, float realElapse) override;
    void OnDispose() override;

    void AddTipsBubbleMonoScripts(TipsBubble::IhintPoint* bubble);
    void RemoveTipsBubbleMonoScripts(TipsBubble::IhintPoint* bubble);
    void Check();
};

}  // namespace Proj_Gearloft
