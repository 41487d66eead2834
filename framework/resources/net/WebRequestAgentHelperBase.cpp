/*
 * Marks the helper's game object as persistent when it awakes, so scene loads leave it alive.
 */
#include "framework/resources/net/WebRequestAgentHelperBase.h"

#include "engine/core/GameObject.h"

namespace GameFrame {

void WebRequestAgentHelperBase::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

}  // namespace GameFrame
