#pragma once
// RedDotItemBase: a badge on a button. The subclass lists the red-dot types it reflects and
// draws or hides its mark; the badge shows when any of its types' triggers says yes.
//
//   class ShopBadge : public GameFrame::RedDotItemBase {
//   protected:
//       void SaveRedDotTyoes() override { redDotTypes = {3, 5}; }
//       void RefreshRedDot(bool show) override { dot->SetActive(show); }
//   };
//
// A subclass that overrides Awake or Start calls the base's first.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace GameFrame {

class RedDotItemBase : public engine::Behaviour {
public:
    std::vector<int32_t> redDotTypes;
    bool isShowRedDot = false;

    // Asks the triggers of every type and applies the answer, changed or not.
    void CheckRedDot();

protected:
    friend class RedDotModule;

    // Fills redDotTypes, then registers with the red-dot module.
    void Awake() override;
    void Start() override { CheckRedDot(); }
    void OnDestroy() override;

    virtual void SaveRedDotTyoes() = 0;
    virtual void RefreshRedDot(bool show) = 0;
};

}  // namespace GameFrame
