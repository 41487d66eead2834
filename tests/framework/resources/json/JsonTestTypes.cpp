/*
 * Holds the REFLECT_DEFINE of each record the header declares.
 */
#include "tests/framework/resources/json/JsonTestTypes.h"

REFLECT_DEFINE(::GameFrame::testing::Slot)
REFLECT_DEFINE(::GameFrame::testing::Entry)
REFLECT_DEFINE(::GameFrame::testing::Counted)
REFLECT_DEFINE(::GameFrame::testing::Everything)
