#pragma once
// FramePacer: paces the window loop at the frame rate the running game asks for
// (engine::Application::targetFrameRate), or at the display's rate when it asks for none.
// The clock and the wait are handed in, so a test runs the loop on a clock it sets.
//
//   app::FramePacer pacer(RealSeconds, SleepSeconds, 1.0 / window->refreshRate());
//   while (running) engine.step(pacer.NextFrame(), ...);
#include <functional>

namespace app {

class FramePacer {
public:
    using Now = std::function<double()>;
    using Wait = std::function<void(double seconds)>;

    // `displayFrame` is the display's frame time in seconds, used while no target rate is set.
    FramePacer(Now now, Wait wait, double displayFrame);

    // The frame time the running game asks for: 1 / targetFrameRate, or the display's frame.
    double FramePeriod() const;
    // Waits until the next frame is due and returns the seconds since the previous frame.
    // A frame that took longer than the period waits for nothing and reports its real length.
    float NextFrame();

private:
    Now now_;
    Wait wait_;
    double displayFrame_;
    double last_;
};

}  // namespace app
