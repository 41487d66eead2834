/*
 * Finds a view's video button by outlet name and moves the caller's callbacks into it, logging an
 * error if there is none.
 */
#include "games/dwpuzzle/ui/VideoButtons.h"

#include "framework/kernel/log/CLog.h"
#include "sdk/widgets/UIVideoBtn.h"

namespace DwPuzzle {

void VideoButtons::Bind(const GameFrame::UIObject& view, const std::string& outlet, std::function<void(bool)> onClick,
                        std::function<void(bool)> onResult) {
    auto button = view.Get<GameFrame::UIVideoBtn>(outlet);
    if (!button) {
        GameFrame::CLog::Error("DwPuzzle: 视频按钮不存在：" + outlet);
        return;
    }
    // An empty function is skipped, so either callback may be nullptr.
    if (onClick) button->AddVideoBtnEvent(std::move(onClick));
    if (onResult) button->AddVideoPlayCallBack(std::move(onResult));
}

}  // namespace DwPuzzle
