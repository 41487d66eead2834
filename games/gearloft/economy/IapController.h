#pragma once
// IapController: Gearloft's purchase delivery. Not built yet: initialising it does nothing.
namespace Proj_Gearloft {

class IapController {
public:
    static IapController& Instance() {
        static IapController instance;
        return instance;
    }
    void InitIap(bool, bool) {}
};

}  // namespace Proj_Gearloft
