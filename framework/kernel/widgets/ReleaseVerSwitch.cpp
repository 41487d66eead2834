/*
 * Reads the release flag at start and writes its inverse as the object's active state.
 */
#include "framework/kernel/widgets/ReleaseVerSwitch.h"

#include "engine/core/GameObject.h"
#include "framework/kernel/data/GlobalData.h"

namespace GameFrame {

void ReleaseVerSwitch::Start() { gameObject()->SetActive(!GlobalData::IsReleaseVersion()); }

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ReleaseVerSwitch)
