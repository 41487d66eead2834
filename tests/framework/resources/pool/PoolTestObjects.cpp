/*
 * Holds TestObject's REFLECT_DEFINE, the counterpart of REFLECT in its class body.
 */
#include "tests/framework/resources/pool/PoolTestObjects.h"

REFLECT_DEFINE(::GameFrame::testing::TestObject)
