#pragma once
// VideoBtnReport: the analytics reports both video buttons send, by the row's label.
#include <functional>
#include <string>

#include "sdk/widgets/VideoBtnData.h"

namespace GameFrame {

class VideoBtnReport {
public:
    // Shown and ready, shown without a video, or unavailable.
    static void Show(const VideoBtnData& row, bool IsAvailable);
    static void Click(const VideoBtnData& row);
    static void Play(const VideoBtnData& row);
    static void Fail(const VideoBtnData& row);
    // The success report of a watched video; `customize` stands in for the labelled event when
    // the row has no label.
    static void PlayOver(const VideoBtnData& row, const std::function<void()>& customize);
    static void Track(int type);
};

}  // namespace GameFrame
