#pragma once
// VideoBtnViews: makes the three video buttons and the play-time banner known to views by their type names.
namespace GameFrame {

class VideoBtnViews {
public:
    // Once per process; later calls do nothing.
    static void Register();
};

}  // namespace GameFrame
