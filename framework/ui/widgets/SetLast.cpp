/*
 * Reorders only at the moment of enabling; siblings added afterwards can still come later.
 */
#include "framework/ui/widgets/SetLast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GameFrame {

void SetLast::OnEnable() { transform()->SetAsLastSibling(); }

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::SetLast)
