#pragma once
// IAntiAddiction: the play-time notice the user services place, show and close.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"

namespace GameFrame {

class IAntiAddiction {
public:
    virtual ~IAntiAddiction() = default;
    virtual void InitAntiAddiction(const engine::Ref<engine::Transform>& parent, const engine::Rect& UIrect, bool isTop,
                                   float OffsetY) = 0;
    virtual void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) = 0;
    virtual void CloseAntiAddiction() = 0;
};

}  // namespace GameFrame
