#pragma once
// AdsManager: the ads facade, here in its least form: it does not exist until made, and
// hiding the banner has no native layer to reach yet.
namespace GameFrame {

class AdsManager {
public:
    // Null while the ads manager does not exist.
    static AdsManager* Instance() { return instance_; }
    static AdsManager& Create();
    void HideBanner() {}

    static void ResetForTests();

private:
    static inline AdsManager* instance_ = nullptr;
};

}  // namespace GameFrame
