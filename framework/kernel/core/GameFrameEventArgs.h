#pragma once
// GameFrameEventArgs: base of the framework's reusable event-argument records.
namespace GameFrame {

class GameFrameEventArgs {
public:
    virtual ~GameFrameEventArgs() = default;
    // Resets the record so a pool can hand it out again.
    virtual void Clear() = 0;
};

}  // namespace GameFrame
