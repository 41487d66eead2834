#pragma once
// ItemGrant: the water-sort game's answer to the developer item grant (DebugWindow.AddItem):
// an item of the item table by its id, with an amount (undo counts, coins) in the parameter.
//
//   ItemGrant::Grant(10002, "500");   // 500 coins
#include <string>

namespace DwPuzzle {

class ItemGrant {
public:
    // False (logged) for an id the item table does not hold or an amount that is not a
    // positive number; skins ignore the amount.
    static bool Grant(int itemId, const std::string& param);
};

}  // namespace DwPuzzle
