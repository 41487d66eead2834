#pragma once
// Lang: a localised text entry of a Gearloft table row, written in a table as {"key": "GL.Text.Key"}.
#include "engine/reflect/Reflect.h"
#include "framework/kernel/lang/Lang.h"

namespace Proj_Gearloft {

struct Lang : GameFrame::Lang {
    REFLECT_ROOT(Lang, "Proj_Gearloft.Lang", FIELD(key))
};

}  // namespace Proj_Gearloft
