/*
 * Defines the reflection data for the product and order records.
 */
#include "sdk/services/ProductData.h"

REFLECT_DEFINE(::GameFrame::ProductData)
REFLECT_DEFINE(::GameFrame::PlatformOrder)
