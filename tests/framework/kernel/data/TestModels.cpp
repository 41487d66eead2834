/*
 * Puts the reflection definitions of the model structs and manager classes in one translation
 * unit, once per program.
 */
#include "tests/framework/kernel/data/TestModels.h"

REFLECT_DEFINE(::Proj_pemto::Stage)
REFLECT_DEFINE(::Proj_pemto::PlayerData)
REFLECT_DEFINE(::Proj_pemto::PlayerManager)
REFLECT_DEFINE(::Proj_pemto::Progress)
REFLECT_DEFINE(::Proj_pemto::TaskManager)
REFLECT_DEFINE(::Proj_pemto::SkinManager)
REFLECT_DEFINE(::Proj_Gearloft::PlayerManager)
