// The reflection of every table row, defined once here, apart from the table holder: each row type
// instantiates its fields' readers, and together they were the heaviest source of the game.
#include "games/pemto/logic/Config.h"

REFLECT_DEFINE(::Proj_pemto::Lang)
#define PEMTO_DEFINE_ROW(T) REFLECT_DEFINE(::Proj_pemto::T)
PEMTO_ROWS(PEMTO_DEFINE_ROW)
PEMTO_DEFINE_ROW(LanguageConfig)
PEMTO_DEFINE_ROW(SettingConfig)
#undef PEMTO_DEFINE_ROW
