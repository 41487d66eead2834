/*
 * Matches the whole name exactly, case included; an empty name fails.
 */
#include "app/launch/AppGames.h"

#include <algorithm>

namespace GameFrame {

bool AppGames::IsGame(std::string_view name) {
    return std::find(Names.begin(), Names.end(), name) != Names.end();
}

}  // namespace GameFrame
