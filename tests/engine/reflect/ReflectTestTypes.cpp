/*
 * Holds the REFLECT_DEFINE line for each reflected struct of the header, in one source file the
 * tests share.
 */
#include "tests/engine/reflect/ReflectTestTypes.h"

REFLECT_DEFINE(::game::Inner)
REFLECT_DEFINE(::game::BaseConfig)
REFLECT_DEFINE(::game::ShopConfig)
REFLECT_DEFINE(::game::SaleConfig)
REFLECT_DEFINE(::game::Everything)
REFLECT_DEFINE(::gameframe::Module)
REFLECT_DEFINE(::gameframe::VersionModule)
REFLECT_DEFINE(::gameframe::AudioModule)
REFLECT_DEFINE(::gameframe::LateAudioModule)
