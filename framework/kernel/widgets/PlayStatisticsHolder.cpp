/*
 * Ties the statistics record's reset to the engine's reset and defines its reflection data.
 */
#include "engine/core/StaticState.h"
#include "framework/kernel/widgets/PlayStatisticsHolder.h"

ENGINE_RESET_WITH_ENGINE(GameFrame::PlayStatisticsHolder::ResetForTests)

REFLECT_DEFINE(::GameFrame::PlayStatistics)
