#pragma once
// VideoButtons: binds a window's rewarded-video button: `onClick` hears every click with
// whether the button was active, `onResult` the video's end (true only when watched to the end).
#include <functional>
#include <string>

#include "framework/ui/UIObject.h"

namespace DwPuzzle {

class VideoButtons {
public:
    static void Bind(const GameFrame::UIObject& view, const std::string& outlet, std::function<void(bool)> onClick,
                     std::function<void(bool)> onResult);
};

}  // namespace DwPuzzle
