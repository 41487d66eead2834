#pragma once
// StencilMaterial: the shared cache of stencil variants of materials that masks and maskable
// graphics draw with. A variant is a copy of its base material carrying the stencil state as
// parameters ("_Stencil", "_StencilOp", "_StencilComp", "_ColorMask", "_StencilReadMask",
// "_StencilWriteMask") for the drawing back end; asking twice for the same state shares one
// copy, and each Add is paired with a Remove.
//
//   auto m = StencilMaterial::Add(base, 1, StencilOp::Keep, CompareFunction::Equal, ColorWriteMask::All, 1, 0);
//   StencilMaterial::Remove(m);
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class Material;
}

namespace engine::UI {

enum class StencilOp { Keep = 0, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, IncrementWrap, DecrementWrap };
enum class CompareFunction { Disabled = 0, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum ColorWriteMask : int { Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

class StencilMaterial {
public:
    StencilMaterial() = delete;

    // Empty when the base is empty.
    static Ref<Material> Add(const Ref<Material>& baseMat, int stencilID, StencilOp operation,
                             CompareFunction compareFunction, int colorWriteMask, int readMask, int writeMask);
    // Gives one use back; the variant leaves the cache with its last use.
    static void Remove(const Ref<Material>& customMat);
    static void ClearAll();
    // Variants in the cache, and the uses of one (0 when it is not cached).
    static int Count();
    static int UseCount(const Ref<Material>& customMat);
};

}  // namespace engine::UI
