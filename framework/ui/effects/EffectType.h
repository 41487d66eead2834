#pragma once
// EffectType: the kind of effect object an effect row makes; stored as an int in the row, and
// values outside the list make world effects.
namespace GameFrame {

enum class EffectType { Normal = 0, Fly = 1, Line = 2, Scene = 3 };

}  // namespace GameFrame
