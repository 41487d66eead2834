#pragma once
// Small option enums of the tween module.

namespace engine {

// How a tween with several loops runs each loop after the first.
enum class LoopType {
    // Every loop starts again from the start value.
    Restart,
    // Odd loops run backwards, from the end value to the start value.
    Yoyo,
    // Every loop continues from where the last ended, by the same change (not for sequences).
    Incremental,
};

// How a rotation tween reaches its Euler end angles.
enum class RotateMode {
    // The shortest way round on each axis (never more than 180 degrees).
    Fast,
    // Straight from the start angles to the end angles, so 360 makes a full turn.
    FastBeyond360,
};

// The curve of a path tween between its waypoints.
enum class PathType { Linear, CatmullRom };

}  // namespace engine
