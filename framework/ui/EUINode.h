#pragma once
// EUINode: the layer a window opens on, a named child of the UI root; the name is the
// enumerator's name.
#include <string>

#include "engine/reflect/Reflect.h"

namespace GameFrame {

enum class EUINode { UIMain = 0, UIWindow = 1, UIPopup = 2, UITip = 3, UIAlert = 4, UIStory = 5, UIMessage = 6 };
REFLECT_ENUM(EUINode, "GameFrame.EUINode", UIMain, UIWindow, UIPopup, UITip, UIAlert, UIStory, UIMessage)

std::string ToString(EUINode node);

}  // namespace GameFrame
