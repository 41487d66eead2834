/*
 * Registers the type for reflection; its behaviour is inherited unchanged from UILangText.
 */
#include "framework/ui/widgets/RichLangText.h"

REFLECT_DEFINE(::GameFrame::RichLangText)
