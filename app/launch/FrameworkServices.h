#pragma once
// FrameworkServices: connects the kernel's hooks to the layers above it (curtain, ads, native
// bridge, player store and saved models). The launcher installs them once at start-up.
namespace GameFrame {

class FrameworkServices {
public:
    static void Install();
};

}  // namespace GameFrame
