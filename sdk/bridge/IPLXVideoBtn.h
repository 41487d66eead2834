#pragma once
// IPLXVideoBtn: a rewarded-video button, set by the bridge as videos become ready or not.
#include "sdk/bridge/BtnState.h"

namespace GameFrame {

class IPLXVideoBtn {
public:
    virtual ~IPLXVideoBtn() = default;
    virtual void SetButtonState(BtnState state) = 0;
    virtual void VideoBtnShow(bool show) = 0;
};

}  // namespace GameFrame
