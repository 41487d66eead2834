#pragma once
// ConfigHelper: purchase prices and product row ids for the app's sales channel.
#include <cstdint>
#include <string>

namespace Proj_Gearloft {

class ConfigHelper {
public:
    // The channel row's localised price; without a row for the channel, the item's price; empty
    // for a product without any channel row.
    static std::string GetPrice(const std::string& productId);
    // The channel row's id, or -1.
    static int32_t GetProductUID(const std::string& productId);
};

}  // namespace Proj_Gearloft
