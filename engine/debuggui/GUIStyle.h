#pragma once
// GUIStyle: how an immediate-mode GUI element looks: borders and margins, backgrounds for the
// normal and pressed states, text alignment, clipping, font size and text colour.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/Texture2D.h"

namespace engine::DebugGUI {

struct GUIStyle {
    UI::RectOffset border;
    UI::RectOffset margin;
    Ref<Texture2D> normalBackground;
    Ref<Texture2D> activeBackground;
    UI::TextAnchor alignment = UI::TextAnchor::UpperLeft;
    bool clipping = false;
    int fontSize = 0;
    Color textColor = Color::white();
};

}  // namespace engine::DebugGUI
