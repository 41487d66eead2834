#include "app/loop/FramePacer.h"

#include <utility>

#include "engine/scene/QualitySettings.h"

namespace app {

FramePacer::FramePacer(Now now, Wait wait, double displayFrame)
    : now_(std::move(now)), wait_(std::move(wait)), displayFrame_(displayFrame > 0 ? displayFrame : 1.0 / 60.0) {
    last_ = now_();
}

double FramePacer::FramePeriod() const {
    const int target = engine::Application::targetFrameRate();
    return target > 0 ? 1.0 / static_cast<double>(target) : displayFrame_;
}

float FramePacer::NextFrame() {
    const double period = FramePeriod();
    double elapsed = now_() - last_;
    // The clock was moved back: start counting again from now rather than waiting the gap out.
    if (elapsed < 0) {
        last_ = now_();
        elapsed = 0;
    }
    if (elapsed < period) {
        wait_(period - elapsed);
        // A wait that wakes early still counts as one whole frame, so the game sees a steady step.
        const double after = now_() - last_;
        elapsed = after < period ? period : after;
    }
    last_ += elapsed;
    return static_cast<float>(elapsed);
}

}  // namespace app
