#pragma once
// QualitySettings: the rendering quality level (0 lowest). Levels only matter to a drawing
// back end; headless it is a number. Six levels, the highest current at start.
namespace GameFrame {

class QualitySettings {
public:
    static constexpr int LevelCount = 6;

    static int GetQualityLevel() { return level_; }
    // Out-of-range levels are clamped. Without the expensive changes, only cheap settings follow.
    static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
    // One level down; nothing at level 0.
    static void DecreaseLevel(bool applyExpensiveChanges = false);

    static void ResetForTests() { level_ = LevelCount - 1; }

private:
    static inline int level_ = LevelCount - 1;
};

}  // namespace GameFrame
