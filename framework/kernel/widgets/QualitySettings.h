#pragma once
// QualitySettings: the framework's view of the engine's rendering quality level (0 lowest, six
// levels), the one the game roots set at start and the drawing back end reads. The frame-rate
// check lowers it through here.
namespace GameFrame {

class QualitySettings {
public:
    static constexpr int LevelCount = 6;

    static int GetQualityLevel();
    // Out-of-range levels are clamped. Without the expensive changes, only cheap settings follow.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // One level down; nothing at level 0.
    static void DecreaseLevel(bool applyExpensiveChanges = false);
};

}  // namespace GameFrame
