#pragma once
// VideoBtnEvent: the one-argument event of the video buttons: on click, whether a video can
// play; on a play's end, whether it was watched to the end.
#include "engine/signal/Event.h"

namespace GameFrame {

using VideoBtnEvent = engine::Event<bool>;

}  // namespace GameFrame
